#include "platform/desktop/store/StoreLedger.h"

#include <fmt/core.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ReadTrouble.h"
#include "platform/desktop/LocalFiles.h"

namespace Platform {
namespace {

/// Whether a failure to read the record is a verdict on what stands in its place: anything but a regular file
/// or a link to one (a folder, a socket), or a failure that is no moment's trouble (a loop of links, a file
/// without leave to read it), as for the save.
bool NoRecord(const std::string& path, const std::error_code& error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        return true;
    return !Engine::ReadTrouble::Passes(error.value());
}

std::string ConfirmationKey(const std::string& productId) {
    return "DesktopStore_Confirmed_" + productId;
}

}  // namespace

bool StoreLedger::Load() {
    std::error_code error;
    std::optional<std::string> text;
    bool none = false;
    // A read that fails for a reason that says nothing of the file may not fail the next time.
    const bool read = Engine::ReadTrouble::Retry([&] {
        text = ReadLocalFile(path, error);
        none = !text && error == std::errc::no_such_file_or_directory;
        return text || none || NoRecord(path, error);
    });
    if (none) return loaded = true;
    if (!read) {
        std::fprintf(
            stderr,
            "Cannot read %s (%s). It is left as it is, and the store charges nothing until it can be "
            "read.\n",
            path.c_str(), error.message().c_str());
        return loaded = false;
    }
    // What stands in its place, a folder, a loop of links or a file that the player may not read, is no
    // record either.
    const std::string reason = text ? "it is not the store's record" : error.message();
    if (text) {
        try {
            const auto json = nlohmann::json::parse(*text);
            const auto readCount = json.at("count").get<std::int64_t>();
            charges = json.at("charges").get<Charges>();
            count = readCount;
            return loaded = true;
        } catch (const nlohmann::json::exception&) {
        }
    }
    const std::string aside = MoveLocalFileAside(path, "unreadable", error);
    if (aside.empty()) {
        std::fprintf(
            stderr,
            "Cannot read %s (%s), nor move it aside (%s). It is left as it is, and the store charges "
            "nothing until it can be moved.\n",
            path.c_str(), reason.c_str(), error.message().c_str());
        return loaded = false;
    }
    std::fprintf(stderr, "Cannot read %s (%s). It was moved to %s, and the store begins a new record.\n",
                 path.c_str(), reason.c_str(), aside.c_str());
    return loaded = true;
}

bool StoreLedger::Charge(const std::string& productId) {
    if (!loaded) return false;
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
    if (!loaded || !Charged(productId) || Unconfirmed(productId) ||
        !Engine::Service<Engine::Preferences>().Save())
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
