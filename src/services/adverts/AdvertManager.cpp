/*
 * Carries the game's advert calls to one platform adapter and brings the adapter's answers back to
 * the main thread through a queue. Activation starts the adapter once; its answer either marks the
 * manager as failed or runs the actions waiting for it, among them the consent calls that make the
 * manager ready. Requests and displays are turned away until then. Their answers go through
 * actions that deactivation disarms, while the activation answer and the adapter's events are not
 * disarmed by it. `OnRegister` has to come before activation, because it obtains the queue.
 */
#include "services/adverts/AdvertManager.h"

#include "core/execution/ExecutionManager.h"
#include "services/device/Locale.h"

namespace Halvix {
namespace {

using Text = const std::string&;

/// Runs a one-shot queue. What its actions add is kept for another time.
template <class... Args>
void Drain(Event<Args...>& actions, Args... values) {
    // The member is emptied before the call, so an action that registers another does not change
    // the list being run.
    std::exchange(actions, {})(values...);
}

}  // namespace

template <class... Args, class Callable>
std::function<void(Args...)> AdvertManager::Safe(Callable action) {
    return safeActions.Wrap<Args...>(queue, std::move(action));
}

void AdvertManager::SafeInvoke(Action action) const {
    if (action) queue->TryEnqueue(std::move(action));
}

void AdvertManager::OnInitialise() {
    Manager::OnInitialise();
    Refresh();
}

void AdvertManager::OnRegister() {
    Manager::OnRegister();
    queue = GetInitialiser()->AcquireManager<ExecutionManager>()->Queue();
}

void AdvertManager::HandleFrame() {
    if (platform) platform->HandleFrame();
}

void AdvertManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    safeActions.DropUnused();
    if (!paused) Refresh();
    if (activated) platform->HandleApplicationPause(paused);
}

void AdvertManager::OnDeactivate() {
    // Covers the callbacks of requests, displays, consent and capping. `activation` is left alone,
    // so a start still in progress can finish.
    safeActions.Deactivate();
    // The actions that would have ended these displays have just been disarmed.
    displayingAdvertSet.clear();
    Manager::OnDeactivate();
}

void AdvertManager::OnShutdown() {
    if (available) Deactivate(platform);
    Manager::OnShutdown();
}

// The first call starts the adapter, and no later call tries again. If that start was refused,
// later calls return false and run neither callback. Once the outcome is known, the matching
// callback runs inside this call, even if consent is not settled yet.
bool AdvertManager::Activate(Action onComplete, Action onFailed) {
    if (!std::exchange(alreadyActivated, true)) {
        StartPlatform(std::move(onComplete), std::move(onFailed));
    } else if (!available) {
        return false;
    } else if (activated || failed) {
        if (const Action& action = activated ? onComplete : onFailed) action();
    } else {
        // The adapter is still starting, so both callbacks wait for its answer. Success only moves
        // `onComplete` on to the ready queue.
        onActivateComplete.Add([this, onComplete, onFailed](bool success) {
            if (success) RegisterReadyAction(onComplete);
            if (!success && onFailed) onFailed();
        });
    }
    return available;
}

void AdvertManager::StartPlatform(Action onComplete, Action onFailed) {
    const auto finish = Bind(this, [this, onComplete, onFailed](bool success) {
        OnPlatformInitialised(success);
        if (success) RegisterReadyAction(onComplete);
        if (!success && onFailed) onFailed();
    });
    // The wrapped callback is queued, so an adapter that answers from inside its own start is
    // still dealt with later, when `available` and `platform` have been set.
    available = Activate(activation.Wrap<bool>(queue, finish), platform);
    if (!available) return;
    // The handlers pass the values on through the queue, so the state they change is touched on
    // the main thread whichever thread raises the event.
    platform->AvailabilityEvent.Add(this, [this](AdType type, bool isAvailable) {
        SafeInvoke(type, isAvailable, Bind(this, &AdvertManager::OnAvailability));
    });
    platform->BannerHeightEvent.Add(
        this, [this](float height) { SafeInvoke(height, Bind(this, &AdvertManager::OnBannerHeight)); });
}

void AdvertManager::OnPlatformInitialised(bool success) {
    // These callers run while neither flag is set, so a successful one's `onComplete` joins
    // `readyActions` and is there when consent is settled by the drain below.
    Drain(onActivateComplete, success);
    if (success) {
        activated = true;
        bannerHeight = platform->BannerHeight();
        // `activated` has to be set first: a waiting `UpdateConsent` calls `GdprApplicable`, which
        // throws without it.
        Drain(activatedActions);
    } else {
        failed = true;
        Drain(failedActions);
    }
    // One outcome rules out the other, so the actions waiting for the state that was not reached
    // are dropped here. After a failure the ready actions go too.
    activatedActions.Clear();
    failedActions.Clear();
    if (failed) readyActions.Clear();
}

void AdvertManager::RegisterActivatedAction(Action action) {
    if (!action || failed) return;
    if (activated) return action();
    activatedActions.Add(std::move(action));
}

void AdvertManager::RegisterFailedAction(Action action) {
    if (!action || activated) return;
    if (failed) return action();
    failedActions.Add(std::move(action));
}

void AdvertManager::RegisterReadyAction(Action action) {
    if (!action || failed) return;
    if (ready) return action();
    readyActions.Add(std::move(action));
}

void AdvertManager::RequireAvailable(const char* operation) const {
    if (!available)
        throw InvalidOperationError(std::string(operation) + " should not be called before Activate()");
}

// Throws before a successful `Activate` call and once the manager is ready. In between it waits
// for the adapter, and is dropped without a callback if the adapter fails.
void AdvertManager::RequestConsent() {
    RequireAvailable("RequestConsent");
    if (ready) throw InvalidOperationError("RequestConsent cannot be called after the manager is ready");
    RegisterActivatedAction(
        [this] { platform->RequestGdprConsent(Safe<>(Bind(this, &AdvertManager::SetReady))); });
}

void AdvertManager::UpdateConsent(bool ageConfirmed, bool consentGiven) {
    RequireAvailable("UpdateConsent");
    RegisterActivatedAction([this, ageConfirmed, consentGiven] {
        // Where GDPR does not apply, both values are sent as true: with `consentGiven` false,
        // `!false || false` gives true. Where it applies, the player's own answer is passed on.
        // This is worked out when the action runs, since the region cannot be asked for before
        // activation.
        platform->SetGdprAgeConfirmed(!GdprApplicable() || ageConfirmed);
        platform->SetGdprConsentGiven(!GdprApplicable() || consentGiven);
        SetReady();
    });
}

void AdvertManager::UpdateCcpa(bool doNotSell) {
    RequireAvailable("UpdateCcpa");
    RegisterActivatedAction([this, doNotSell] { platform->SetCcpaDoNotSell(doNotSell); });
}

void AdvertManager::SetReady() {
    // Consent may be updated again later, but the waiting actions run only the first time.
    if (!std::exchange(ready, true)) Drain(readyActions);
}

bool AdvertManager::GdprApplicable() const {
    if (!activated) {
        throw InvalidOperationError(
            "AdvertManager is not activated - unable to obtain GdprApplicable status");
    }
    // The adapter's own answer wins; the device's locale decides only when the adapter has none.
    return platform->GdprApplicable().value_or(Locale::GdprRegion());
}

bool AdvertManager::CcpaApplicable() const {
    // GDPR takes precedence, so the two are never both true. Like `GdprApplicable`, this throws
    // before activation.
    return !GdprApplicable() && Locale::CcpaRegion();
}

bool AdvertManager::Supports(AdType type) const {
    // `ready` is set only by actions that run after activation, so checking it first also
    // guarantees that there is a platform to ask.
    return ready && platform->IsAdOfTypeSupported(type);
}

bool AdvertManager::CanRequestAdvert(AdType type) const {
    return Supports(type) && !platform->IsAdOfTypeRequested(type) && !platform->HasAdOfType(type) &&
           !platform->DisplayingAdOfType(type) && !platform->HidingAdOfType(type);
}

bool AdvertManager::RequestingAdvert(AdType type) const {
    return Supports(type) && platform->IsAdOfTypeRequested(type);
}

bool AdvertManager::HasAdvert(AdType type) const {
    return Supports(type) && platform->HasAdOfType(type);
}

bool AdvertManager::DisplayingAdvert(AdType type) const {
    // The set covers a display from the moment it is asked for until its ending has been handled
    // here, whatever the adapter reports meanwhile.
    return ready && (displayingAdvertSet.contains(type) || platform->DisplayingAdOfType(type));
}

bool AdvertManager::DisplayingConflictingAdvert(AdType type) const {
    // An advert also conflicts with another of its own type. Banners and offer walls never
    // conflict.
    return (type == AdType::Interstitial || type == AdType::VideoReward) &&
           (DisplayingAdvert(AdType::Interstitial) || DisplayingAdvert(AdType::VideoReward));
}

bool AdvertManager::AdvertCapped(AdType type, const std::string& placement, Action onUncapped) {
    // Before the manager is ready this returns false and `onUncapped` is not kept.
    return ready && platform->IsAdOfTypeCapped(type, placement, Safe<>(std::move(onUncapped)));
}

bool AdvertManager::RequestAdvert(AdType type, Action onComplete, FailedAction onFailed) {
    if (!CanRequestAdvert(type)) return false;
    ++requestCount;
    const auto complete = [this, type, onComplete] {
        --requestCount;
        // A banner shows as it loads, even if the game has asked for it to be hidden in the meantime.
        if (type == AdType::Banner) platform->HideAd(type, bannerAdvertHidden);
        if (onComplete) onComplete();
    };
    const auto fail = [this, onFailed](Text message) {
        --requestCount;
        if (onFailed) onFailed(message);
    };
    platform->RequestAd(type, Safe<>(complete), Safe<Text>(fail));
    return true;
}

bool AdvertManager::DisplayAdvert(AdType adType, Action completeAction, Action cancelledAction,
                                  FailedAction failedAction, RewardAction rewardGiven,
                                  const std::string& placement) {
    if (!HasAdvert(adType) || DisplayingConflictingAdvert(adType)) return false;
    AdvertDisplayActions actions;
    actions.visible = Safe<bool>([this](bool visible) { AdvertVisiblityHasChanged(visible); });
    // `OnWatched` clears the display and records the video first, so `completeAction` already sees
    // the new history. The event for other listeners comes last.
    actions.watched = Safe<>([this, adType, completeAction] {
        OnWatched(adType);
        if (completeAction) completeAction();
        AdvertHasCompleted(adType);
    });
    actions.cancelled = Safe<>([this, adType, cancelledAction] {
        displayingAdvertSet.erase(adType);
        if (cancelledAction) cancelledAction();
    });
    actions.error = Safe<Text>([this, adType, failedAction](Text message) {
        displayingAdvertSet.erase(adType);
        if (failedAction) failedAction(message);
    });
    actions.rewardGiven = Safe<Text, double>(std::move(rewardGiven));

    platform->DisplayAd(adType, std::move(actions), placement);
    // The endings above are queued, so one reported from inside `DisplayAd` erases the type after
    // this insertion, not before it.
    displayingAdvertSet.insert(adType);
    return true;
}

// Before the manager is ready the wish is ignored, not remembered.
void AdvertManager::HideBannerAdvert(bool hide) {
    if (!ready || hide == bannerAdvertHidden) return;
    // Does nothing if a banner is already requested, loaded or showing. The request's completion
    // is queued and reads `bannerAdvertHidden` when it runs, so it sees the value set below.
    if (!hide) RequestAdvert(AdType::Banner);
    if (platform->DisplayingAdOfType(AdType::Banner)) platform->HideAd(AdType::Banner, hide);
    bannerAdvertHidden = hide;
    BannerAdvertHasToggled(!hide);
}

void AdvertManager::SetBannerPosition(BannerPosition position) {
    if (ready) platform->SetBannerPosition(position);
}

void AdvertManager::ShowDebugger() {
    if (ready) platform->ShowDebugger();
}

void AdvertManager::OnAvailability(AdType type, bool isAvailable) {
    // The request's own completion, which also does this, may have been disarmed by a restart.
    if (type == AdType::Banner && isAvailable && bannerAdvertHidden) platform->HideAd(type, true);
    // Only a change is announced: two reports in a row that a type is available raise one event,
    // because the second insertion finds it present.
    const bool changed = isAvailable ? advertHasBecomeAvailableSet.insert(type).second
                                     : advertHasBecomeAvailableSet.erase(type) > 0;
    if (changed) AdvertHasBecomeAvailable(type, isAvailable);
}

void AdvertManager::OnBannerHeight(float height) {
    // Stores the new height and compares the old one with it: going from 50 to 60 raises the event
    // with 60, and a second 60 raises nothing.
    if (std::exchange(bannerHeight, height) != height) BannerHeightHasChanged(height);
}

}  // namespace Halvix
