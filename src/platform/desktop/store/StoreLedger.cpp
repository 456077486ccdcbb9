#include "platform/desktop/store/StoreLedger.h"

#include <fmt/core.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "platform/desktop/LocalFiles.h"

namespace Platform {
namespace {

/// Whether what stands in the record's place is no file that the store may read: a folder, a link that leads
/// nowhere it can follow, a file without leave to read it. Any other failure says nothing of it.
bool NoRecord(const std::string& path, const std::error_code& error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        return true;
    const int why = error.value();
    return why == EACCES || why == EPERM || why == ELOOP || why == EISDIR;
}

std::string ConfirmationKey(const std::string& productId) {
    return "DesktopStore_Confirmed_" + productId;
}

}  // namespace

bool StoreLedger::Load() {
    std::error_code error;
    std::optional<std::string> text;
    // A read that fails for a reason that says nothing of the file may not fail the next time.
    for (int attempt = 1; !(text = ReadLocalFile(path, error)); ++attempt) {
        if (error == std::errc::no_such_file_or_directory) return loaded = true;
        if (NoRecord(path, error)) break;
        if (attempt == Engine::SaveFolder::ReadAttempts) {
            std::fprintf(
                stderr,
                "Cannot read %s (%s). It is left as it is, and the store charges nothing until it can be "
                "read.\n",
                path.c_str(), error.message().c_str());
            return loaded = false;
        }
        std::this_thread::sleep_for(Engine::SaveFolder::ReadPause);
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
