#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/cards/Card.h"
#include "support/engine/EngineTest.h"

namespace Platform {

/// A test with the desktop's stand-ins installed.
class PlatformTest : public Engine::EngineTest {
protected:
    explicit PlatformTest(Storage storage = Storage::InMemory);

    static Desktop& StandIns() { return Engine::Service<Desktop>(); }
    /// Also installs fresh stand-ins, over the same data folder.
    void Restart(double secondsAway = 0);
};

/// Touches one of a card's buttons, as a player does.
void Tap(const Engine::Ref<Card>& card, Card::Choice choice);

/// One service's lines in the analytics journal, which exists only with Storage::OnDisk.
std::vector<nlohmann::ordered_json> JournalOf(const std::string& service);

}  // namespace Platform
