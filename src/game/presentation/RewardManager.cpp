/*
 * Shows one button while a reward offer stands, and turns a press into its acceptance. The
 * opportunity manager drives it by events: an offer sets the button's picture and action from its
 * place in the offers array, and a revoked, activated or completed one hides the button. A newer
 * offer reuses the same button.
 */
#include "game/presentation/RewardManager.h"

#include <algorithm>
#include <array>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"

namespace Halvix::Bowling {

namespace {

using Template::MetaDataStorageIdleRewardOpportunity;
using enum IdleGameManager::RewardType;

// The order matters, as a place here also picks the sprite: Offer3, at index 2, shows the third of
// adSprites and is accepted as number 3.
constexpr std::array offers{Offer1, Offer2, Offer3, Offer4};

}  // namespace

void RewardButton::Describe(Engine::Type<RewardButton>& type) {
    type.Base<Component>()
        .Field("buttonImage", &RewardButton::buttonImage)
        .Field("button", &RewardButton::button);
}

void RewardButton::SetImage(const Ref<Engine::Sprite>& sprite) {
    buttonImage->SetSprite(sprite);
}

void RewardButton::SetButton(std::function<void()> action) {
    // Without this, actions would pile up and one press would accept earlier offers too.
    button->Clicked.Clear();
    button->Clicked.Add(std::move(action));
}

void RewardManager::Describe(Engine::Type<RewardManager>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("rewardButton", &RewardManager::rewardButton)
        .Field("adSprites", &RewardManager::adSprites);
}

void RewardManager::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    Template::IdleTemplateOpportunityManager& opportunities = *manager->OpportunityManager();
    opportunities.OnOffer.Add(this, &RewardManager::OnOffer);
    opportunities.OnOfferRevoked.Add(this, &RewardManager::OfferEnded);
    opportunities.OnOfferActivated.Add(this, &RewardManager::OfferEnded);
    opportunities.OnComplete.Add(this, &RewardManager::OfferEnded);
    rewardButton->GetSceneObject()->SetActive(false);
}

void RewardManager::OnButtonPress(int rewardNum) {
    // Numbers count from one, so with four offers 0 and 5 both stop here.
    if (rewardNum < 1 || rewardNum > std::ssize(offers)) return;
    idleGameManager->OpportunityManager()->AcceptReward(At(offers, rewardNum - 1));
}

void RewardManager::OnOffer(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    const auto reward = opportunity.As<MetaDataStorageIdleRewardOpportunity>();
    // An opportunity of another kind casts to null, and leaves the same way as a type not in
    // offers.
    const auto offer = reward ? std::ranges::find(offers, reward->type) : offers.end();
    if (offer == offers.end()) return;
    const int index = static_cast<int>(offer - offers.begin());
    rewardButton->GetSceneObject()->SetActive(true);
    rewardButton->SetImage(At(adSprites, index));
    rewardButton->SetButton(Bind(this, [this, index] { OnButtonPress(index + 1); }));
}

void RewardManager::OfferEnded(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    if (opportunity.Is<MetaDataStorageIdleRewardOpportunity>())
        rewardButton->GetSceneObject()->SetActive(false);
}

}  // namespace Halvix::Bowling
