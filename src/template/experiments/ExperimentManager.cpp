/*
 * Keeps experiment variables in step with the remote configuration. Two events have to happen, in
 * either order: Initialise is called, and the first valid configuration arrives. Whichever comes
 * second runs the full setup, which clears each variable and then applies the remote values. Later
 * updates set the values present and clear only the keys that have gone.
 */
#include "template/experiments/ExperimentManager.h"

#include "data/json/JsonHelper.h"
#include "data/json/JsonValue.h"
#include "engine/object/Runtime.h"
#include "platform/analytics/GameplayAnalytics.h"

namespace Halvix::Template {

namespace {

/// Nothing when the content is not valid.
std::optional<OrderedSet<std::string>> KeysOf(const std::string& content) {
    try {
        const auto root = JsonHelper::DeserialiseObject<JsonValue>(content, false, JsonTypeHandling::Off);
        OrderedSet<std::string> keys;
        // Valid JSON whose root is not an object gives an empty set, not nullopt, so it still
        // counts as a configuration that has arrived.
        if (const auto* object = root.As<JsonObject>()) {
            for (const auto& [key, value] : *object) keys.insert(key);
        }
        return keys;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void ExperimentManager::OnInitialise() {
    Manager::OnInitialise();
    Service<Platform::RemoteConfiguration>().Updated.Add(this,
                                                         &ExperimentManager::OnRemoteConfigsUpdatedEvent);
    // The configuration may have been ready before the subscription, in which case Updated need
    // not fire again; this call picks it up.
    OnRemoteConfigsUpdatedEvent();
}

void ExperimentManager::OnShutdown() {
    Service<Platform::RemoteConfiguration>().Updated.Remove(this,
                                                            &ExperimentManager::OnRemoteConfigsUpdatedEvent);
    Manager::OnShutdown();
}

void ExperimentManager::Initialise() {
    initialised = true;
    // Without keys there is nothing to apply yet, and the first valid update does the setup
    // instead.
    if (keySet) SetupExperiments();
}

void ExperimentManager::OnRemoteConfigsUpdatedEvent() {
    const auto& remote = Service<Platform::RemoteConfiguration>();
    if (!remote.Ready()) return;
    auto keys = KeysOf(remote.Content());
    // Content that cannot be parsed leaves the earlier keys and values in force.
    if (!keys) return;

    // Stored even before Initialise, which relies on finding it there.
    const auto previous = std::exchange(keySet, std::move(keys));
    if (!initialised) return;
    if (!previous) return SetupExperiments();

    SetRemoteVariants();
    // With previous keys a and b and new keys b and c, b and c have just been set, and a is
    // cleared here.
    for (const std::string& key : *previous) {
        if (!keySet->contains(key)) ClearExperimentVariant(key);
    }
}

void ExperimentManager::SetupExperiments() {
    for (const std::string& experiment : ExperimentSet()) ClearExperimentVariant(experiment);
    SetRemoteVariants();
}

void ExperimentManager::SetRemoteVariants() {
    for (const std::string& key : *keySet) {
        // A key without a value is skipped, so its variable is left as it is.
        if (const auto variant = Service<Platform::RemoteConfiguration>().Value(key))
            SetExperimentVariant(key, *variant);
    }
}

}  // namespace Halvix::Template
