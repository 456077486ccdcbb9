#include "platform/desktop/store/StoreLedger.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/LocalFiles.h"

namespace Platform {
namespace {

std::string ConfirmationKey(const std::string& productId) {
    return "DesktopStore_Confirmed_" + productId;
}

}  // namespace

void StoreLedger::Load() {
    const std::optional<std::string> text = ReadLocalFile(path);
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        count = json.at("count").get<std::int64_t>();
        charges = json.at("charges").get<Charges>();
    } catch (const nlohmann::json::exception&) {
        std::rename(path.c_str(), (path + ".unreadable").c_str());
    }
}

bool StoreLedger::Charge(const std::string& productId) {
    // The new charge replaces the last one, whose confirmation and goods must be safe first.
    if (Charged(productId) && !Engine::Service<Engine::Preferences>().Save()) return false;
    Charges next = charges;
    next[productId] = fmt::format("{:.0f}-{}", Engine::Service<Engine::Clock>().Utc(), count + 1);
    return Store(std::move(next), count + 1);
}

void StoreLedger::Confirm(const std::string& productId) {
    if (Charged(productId))
        Engine::Service<Engine::Preferences>().SetString(ConfirmationKey(productId), charges[productId]);
}

void StoreLedger::Consume(const std::string& productId) {
    if (!Charged(productId) || Unconfirmed(productId) || !Engine::Service<Engine::Preferences>().Save())
        return;
    Charges next = charges;
    next.erase(productId);
    Store(std::move(next), count);
}

bool StoreLedger::Unconfirmed(const std::string& productId) const {
    return Charged(productId) && Engine::Service<Engine::Preferences>().GetString(
                                     ConfirmationKey(productId), "") != charges.at(productId);
}

std::string StoreLedger::Receipt(const std::string& productId) const {
    if (!Charged(productId)) return {};
    const std::string& transaction = charges.at(productId);
    return nlohmann::ordered_json{
        {"productId", productId}, {"transactionId", transaction}, {"signature", "placeholder-" + transaction}}
        .dump();
}

bool StoreLedger::Store(Charges newCharges, std::int64_t newCount) {
    const nlohmann::json json{{"count", newCount}, {"charges", newCharges}};
    if (!path.empty() && !WriteLocalFile(path, json.dump(2) + '\n')) return false;
    charges = std::move(newCharges);
    count = newCount;
    return true;
}

}  // namespace Platform
