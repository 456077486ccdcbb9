/*
 * Runs engine tests with the desktop platform installed, and reads back what its services wrote to
 * the journal.
 */
#include "support/platform/PlatformTest.h"

#include <fstream>

#include "platform/PlatformTypes.h"
#include "support/engine/Gestures.h"

namespace Platform {

PlatformTest::PlatformTest(Storage storage) : EngineTest(storage) {
    RegisterPlatformTypes(Engine::Service<Engine::TypeRegistry>());
    InstallDesktop(GetRuntime());
}

void PlatformTest::Restart(double secondsAway) {
    EngineTest::Restart(secondsAway);
    // Installed again after the engine's restart, so that the runtime in use then has the desktop
    // too.
    InstallDesktop(GetRuntime());
}

void Tap(const Engine::Ref<Card>& card, Card::Choice choice) {
    Engine::Gestures::Tap(card->PositionOf(choice));
}

std::vector<nlohmann::ordered_json> JournalOf(const std::string& service) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream file(Engine::Service<Desktop>().journal.Path());
    // Each line is a JSON document of its own, and a malformed one throws. A journal that cannot
    // be opened gives no records.
    for (std::string line; std::getline(file, line);) {
        auto record = nlohmann::ordered_json::parse(line);
        if (record["service"] == service) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Platform
