/*
 * Turns the opportunity manager's events into what the HUD shows for a multiplier, a boost and a
 * random reward, and passes presses back to the manager. SetupOffers makes the connections: a
 * press asks the manager to accept, and the events that follow show an offer, move its progress or
 * take it away. The handlers tell the kinds apart by the type of the opportunity and leave other
 * kinds alone. Cross promotion is forwarded to a slot that SetupOffers creates, so that method has
 * to run before one is shown or hidden.
 */
#include "idle/hud/CrossPromotionSlot.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"

// The offers at the HUD's edges. Their state is the opportunity manager's.
namespace Halvix::Template {

using Game = IdleTemplateGameManager;
using MainMenuPanel = Game::MainMenuPanel;

namespace {

using Opportunities = IdleTemplateOpportunityManager;
using Multiplier = MetaDataStorageIdleMultiplierOpportunity;
using Boost = MetaDataStorageIdleBoostOpportunity;
using Playback = UiDataStorageNodeAnimate::State;

/// How long before its offer expires the bubble starts to leave.
constexpr float BubbleExitSeconds = 2;

/// The game shows the other kinds of reward itself.
bool IsRandomReward(const Ref<MetaDataStorageIdleOpportunity>& opportunity) {
    // The cast gives null for an opportunity of another kind, so the type is read only after that
    // test.
    const auto reward = opportunity.As<MetaDataStorageIdleRewardOpportunity>();
    return reward && reward->type == Game::RewardType::Random;
}

}  // namespace

void MainMenuPanel::SetupOffers() {
    const Ref<Opportunities> offers = gameManager->OpportunityManager();
    handlers->OnPress(nodes->multiplierAdvertButton, [this, offers] {
        // The advert folds away only if the manager accepts. A refused press leaves it open, to be
        // closed by OnOfferRevoked.
        if (offers->AcceptMultiplier()) nodes->multiplierAdvertLayoutElement->expanded.SetValue(false);
    });
    handlers->OnPress(nodes->boostAdvertButton, [this, offers] {
        if (offers->AcceptBoost()) nodes->boostAdvertLayoutElement->expanded.SetValue(false);
    });
    handlers->OnPress(nodes->bounceAdvertButton, [this, offers] {
        if (offers->AcceptReward(RewardType::Random)) EnableRandomAdvert(false);
    });

    // A multiplier accepted before these handlers existed has already had its activation, so its
    // timer is shown from the manager's state instead of from an event.
    if (offers->MultiplierAccepted()) ShowMultiplierTimer();
    handlers->On(offers, &Opportunities::OnOffer, Bind(this, &MainMenuPanel::OnOffer));
    handlers->On(offers, &Opportunities::OnOfferRevoked, Bind(this, &MainMenuPanel::OnOfferRevoked));
    handlers->On(offers, &Opportunities::OnOfferActivated, Bind(this, &MainMenuPanel::OnOfferActivated));
    handlers->On(offers, &Opportunities::OnOfferProgress, Bind(this, &MainMenuPanel::OnOfferProgress));
    // Only the multiplier's timer ends here. The boost animations follow BoostHasStarted and
    // BoostHasEnded of the game manager.
    handlers->On(offers, &Opportunities::OnComplete, [this](const Opportunity& opportunity) {
        if (opportunity.Is<Multiplier>()) nodes->multiplierTimerLayoutElement->expanded.SetValue(false);
    });

    handlers->On(gameManager, &Game::BoostHasStarted, [this](BoostType type) {
        if (const auto animate = GetBoostAnimate(type)) {
            // Forward has to be set last, as it is the state the animation is left in until the
            // boost ends and sets Backward.
            animate->SetAnimateState(Playback::Start);
            animate->SetAnimateState(Playback::Forward);
        }
    });
    handlers->On(gameManager, &Game::BoostHasEnded, [this](BoostType type) {
        if (const auto animate = GetBoostAnimate(type)) animate->SetAnimateState(Playback::Backward);
    });

    // ShowCrossPromotion and HideCrossPromotion use this slot without a null test.
    crossPromotion = New<CrossPromotionSlot>();
    crossPromotion->Setup(*nodes, *handlers);
}

void MainMenuPanel::OnOffer(const Opportunity& opportunity) {
    if (opportunity.Is<Multiplier>()) {
        nodes->multiplierAdvertLayoutElement->expanded.SetValue(true);
        nodes->multiplierAdvertRewardText->SetNumber(opportunity->multiplier);
        nodes->multiplierAdvertDuration->SetDuration(opportunity->duration);
    } else if (const auto boost = opportunity.As<Boost>()) {
        // Clears what the bar still shows of an earlier boost before the advert unfolds.
        nodes->boostProgress->SetProgress(0);
        nodes->boostAdvertLayoutElement->expanded.SetValue(true);
        nodes->boostAdvertSelector->SetCurrentState(boost->type);
        nodes->boostMultiplierText->SetNumber(boost->multiplier);
    } else if (IsRandomReward(opportunity)) {
        EnableRandomAdvert(true);
    }
}

void MainMenuPanel::OnOfferRevoked(const Opportunity& opportunity) {
    if (opportunity.Is<Multiplier>()) nodes->multiplierAdvertLayoutElement->expanded.SetValue(false);
    if (opportunity.Is<Boost>()) nodes->boostAdvertLayoutElement->expanded.SetValue(false);
    if (IsRandomReward(opportunity)) EnableRandomAdvert(false);
}

// Accepting and activating are separate steps: the press folds the advert away, and the timer or
// the empty bar waits for this event.
void MainMenuPanel::OnOfferActivated(const Opportunity& opportunity) {
    if (opportunity.Is<Multiplier>()) ShowMultiplierTimer();
    if (opportunity.Is<Boost>()) nodes->boostProgress->SetProgress(0);
}

// With 2 seconds left the bubble stays, and with 1.9 it starts to leave. Only the selector changes
// here; the button stays enabled until the offer is accepted or revoked, which goes through
// EnableRandomAdvert.
void MainMenuPanel::OnOfferProgress(const Opportunity& opportunity, float progress, float remainingSeconds) {
    if (opportunity.Is<Boost>()) nodes->boostProgress->SetProgress(progress);
    // It can still be pressed on its way out.
    if (remainingSeconds < BubbleExitSeconds && IsRandomReward(opportunity))
        nodes->bounceAdvertSelector->SetCurrentBooleanState(false);
}

// Reads the end time and value from the manager and not from an opportunity, so that SetupOffers
// can call it with no event at hand.
void MainMenuPanel::ShowMultiplierTimer() {
    const Ref<Opportunities>& offers = gameManager->OpportunityManager();
    nodes->multiplierTimerLayoutElement->expanded.SetValue(true);
    nodes->multiplierTimer->SetEndTime(static_cast<double>(offers->MultiplierEndTime()));
    nodes->multiplierAdvertTimerRewardText->SetNumber(offers->MultiplierValue());
}

// Keeps the bubble's look and its button in step, except during the exit that OnOfferProgress
// begins.
void MainMenuPanel::EnableRandomAdvert(bool enabled) {
    nodes->bounceAdvertSelector->SetCurrentBooleanState(enabled);
    nodes->bounceAdvertButton->pressEnabled.SetValue(enabled);
}

// Returns null for a boost type with no animation of its own, and both callers test for that.
Ref<UiDataStorageNodeAnimate> MainMenuPanel::GetBoostAnimate(BoostType type) const {
    if (type == BoostType::XP) return nodes->xpBoostAnimation;
    if (type == BoostType::Income) return nodes->moneyBoostAnimation;
    return nullptr;
}

// The two overloads fill the same slot: this one passes a cache URL and a null clip, the other a
// clip and an empty cache URL.
void MainMenuPanel::ShowCrossPromotion(const CacheUrl& cacheUrl, std::string url, Action impressionAction,
                                       Action clickAction) {
    crossPromotion->Show(
        {nullptr, cacheUrl, std::move(url), std::move(impressionAction), std::move(clickAction)});
}

void MainMenuPanel::ShowCrossPromotion(const Ref<Engine::VideoClip>& clip, std::string url,
                                       Action impressionAction, Action clickAction) {
    crossPromotion->Show({clip, {}, std::move(url), std::move(impressionAction), std::move(clickAction)});
}

void MainMenuPanel::HideCrossPromotion() {
    crossPromotion->Hide();
}

}  // namespace Halvix::Template
