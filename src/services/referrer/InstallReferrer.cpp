/*
 * Reports the installation's referrer through HasCompleted, from the saved answer if there is one
 * and otherwise from the store. Activate creates the component, and its first frame either reports
 * the saved result or starts the query, whose answers come back to the private handlers. OnGet
 * saves and reports an answer, while the handlers for failure drop the listeners.
 */
#include "services/referrer/InstallReferrer.h"

#include "data/json/JsonHelper.h"
#include "engine/format/NumberParse.h"
#include "engine/object/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "platform/device/InstallReferrerSource.h"

namespace Halvix {
namespace {

using Engine::Preferences;
using Engine::Service;

// A saved text that cannot be parsed counts as no result, so it leads to a new query and not to an
// exception in the first frame.
std::optional<ReferrerResult> TryRead(std::string_view text) {
    try {
        return JsonHelper::DeserialiseObject<std::optional<ReferrerResult>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void InstallReferrer::Activate(std::function<void(const Result&)> onComplete) {
    const auto referrer =
        Engine::SceneObject::Create("HalvixInstallReferrer")->AddComponent<InstallReferrer>();
    // HandleFirstFrame may report at once, so the callback has to be attached before it runs.
    if (onComplete) referrer->HasCompleted.Add(std::move(onComplete));
}

void InstallReferrer::HandleFirstFrame() {
    if (ReportStoredResult()) return;
    // The source can answer after this component has gone. Each handler tests its Ref when a
    // message comes, and drops the message if the component is no longer there.
    const auto whileAlive = [self = Engine::Ref<InstallReferrer>(this)](auto receive) {
        return [self, receive](const std::string& message) {
            if (self) std::invoke(receive, *self, message);
        };
    };
    Service<Platform::InstallReferrerSource>().Activate({
        .onSetup = whileAlive(&InstallReferrer::OnSetup),
        .onGet = whileAlive(&InstallReferrer::OnGet),
        .onDisconnect = whileAlive(&InstallReferrer::OnDisconnect),
        .onError = whileAlive(&InstallReferrer::OnError),
    });
}

bool InstallReferrer::ReportStoredResult() {
    const std::optional<Result> stored = TryRead(Service<Preferences>().ViewString(ResultKey));
    if (!stored) return false;
    HasCompleted(*stored);
    HasCompleted.Clear();
    return true;
}

void InstallReferrer::OnSetup(const std::string& message) {
    const std::optional<int> code = Engine::ParseInt(message);
    // "0" is Ok and keeps the listeners; any other number drops them. Text that is no number is
    // passed over.
    if (code && static_cast<Response>(*code) != Response::Ok) HasCompleted.Clear();
}

void InstallReferrer::OnGet(const std::string& message) {
    std::optional<Result> result = TryRead(message);
    if (!result) return;
    // The text is saved as it came, before decoding, for ReportStoredResult to find at the next
    // launch.
    Service<Preferences>().SetString(ResultKey, message);
    // Decode throws without an address, so that case ends here.
    if (!result->referrerUrl) return;
    result->Decode();
    HasCompleted(*result);
}

}  // namespace Halvix
