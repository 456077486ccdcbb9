#pragma once

#include <functional>

#include "game/IdleGameBehaviour.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Halvix::Bowling {

/// The button that offers a reward on the lanes.
class RewardButton : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardButton>& type);

    void SetImage(const Ref<Engine::Sprite>& sprite);
    /// In place of whatever a click did before.
    void SetButton(std::function<void()> action);

private:
    Ref<Engine::Image> buttonImage;
    Ref<Engine::Button> button;
};

/// Shows the reward button for as long as one of the offers Offer1 to Offer4 is open.
class RewardManager : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<RewardManager>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

    /// Accepts Offer1 to Offer4, by its number.
    void OnButtonPress(int rewardNum);

private:
    void OnOffer(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity);
    void OfferEnded(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity);

    Ref<RewardButton> rewardButton;
    std::vector<Ref<Engine::Sprite>> adSprites;
};

}  // namespace Halvix::Bowling
