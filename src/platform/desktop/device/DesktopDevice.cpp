/*
 * Answers questions about the device from fields that can be set, and records requests that a
 * desktop cannot carry out. Device questions and system screens report failure by throwing. The
 * advertising identifier and the install referrer answer later through replies, and pass failure
 * to the callback instead.
 */
#include "platform/desktop/device/DesktopDevice.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "engine/object/Errors.h"
#include "platform/desktop/LocalFiles.h"

namespace Platform {
namespace {

/// Each id is made of two random 32-bit numbers in hexadecimal, eight digits each.
constexpr std::size_t IdLength = 16;

/// Whether the game could have made the id; what else stands in its file is no id of this device's.
bool MadeByTheGame(const std::string& id) {
    return id.size() == IdLength && std::ranges::all_of(id, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

}  // namespace

void DesktopDevice::SetLocale(const std::string& name) {
    // Cuts off encoding and modifier: "en_GB.UTF-8" becomes "en_GB", then language "en" and
    // country "GB". A plain "fr" gives an empty country.
    const std::string code = name.substr(0, name.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") return;
    const std::size_t separator = code.find('_');
    language = code.substr(0, separator);
    country = separator == std::string::npos ? "" : code.substr(separator + 1);
}

std::string DesktopDevice::DeviceId() const {
    CheckWorking();
    if (deviceId.empty()) deviceId = ReadLocalFile(idPath, IdLength).value_or("");
    // Covers a missing file as well as a damaged one, since an empty id fails the length check.
    // Once an id passes, later calls return it from memory.
    if (!MadeByTheGame(deviceId)) {
        std::random_device source;
        // Zero padding keeps the length at 16: 255 becomes "000000ff". Without it, a short id
        // would be rejected and replaced on the next start.
        deviceId = fmt::format("{:08x}{:08x}", source(), source());
        if (!idPath.empty()) WriteLocalFile(idPath, deviceId);
    }
    return deviceId;
}

bool DesktopDevice::ApplicationInstalled(const std::string& identifier) const {
    return Answer(installedApplications.contains(identifier));
}

void DesktopDevice::CheckWorking() const {
    if (failing) throw Engine::IoError("The device did not answer");
}

void DesktopVibrator::VibratePattern(std::span<const int> pattern) {
    ++count;
    last.assign(pattern.begin(), pattern.end());
}

void DesktopSystemScreens::Share(const ShareRequest& request) {
    // Comes first because it throws when failing, which leaves lastShare as it was.
    Open(Screen::Share);
    lastShare = request;
}

void DesktopSystemScreens::Open(Screen screen) {
    if (failing) throw Engine::IoError("The screen could not be opened");
    lastScreen = screen;
}

void DesktopAdvertisingId::Request(Answer answer) {
    replies.Send([this, answer = std::move(answer)] {
        // The flags are read when the reply runs, not when the request is made.
        if (replies.failing) {
            answer(Status::Unavailable, "The advertising identifier is unavailable");
        } else {
            answer(limited ? Status::Limited : Status::Available, identifier);
        }
    });
}

void DesktopInstallReferrer::Activate(Receiver receiver) {
    ++activations;
    replies.Send([this, receiver = std::move(receiver)] {
        // The set-up result is sent in both cases, "1" for refused and "0" for accepted; the
        // referrer follows only after "0".
        if (receiver.onSetup) receiver.onSetup(replies.failing ? "1" : "0");
        if (!replies.failing && receiver.onGet) receiver.onGet(answer);
    });
}

}  // namespace Platform
