/*
 * Strips the test game of its bank and offers, and reads back the money events that analytics
 * wrote to the journal.
 */
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {

EconomyTest::EconomyTest() {
    // Base members are already filled in here, and take effect when the test boots.
    options.bank = false;
    for (const char* sheet : {"MultiplierOpportunity", "BoostOpportunity", "RewardOpportunity"})
        sheets.erase(sheet);
}

std::vector<std::string> EconomyTest::TakeResourceEvents() {
    RunFrames(2);
    std::vector<std::string> events;
    std::size_t seen = 0;
    for (const auto& record : Platform::JournalOf("gameplay")) {
        // The journal is read from its start each time. If 3 events were taken before and it now
        // holds 5, the first 3 are counted and skipped and the last 2 returned. Other kinds of
        // record do not count.
        if (record["event"] != "resource" || seen++ < resourceEventsTaken) continue;
        std::string text;
        for (const char* field : {"flow", "currency", "itemType", "itemId"})
            text += record["data"][field].get<std::string>() + " ";
        events.push_back(text + Engine::ToText(record["data"]["amount"].get<double>()));
    }
    resourceEventsTaken = seen;
    return events;
}

}  // namespace Halvix::Template
