#pragma once

#include "game/lanes/AlleyBehaviour.h"

namespace Engine {
class Animator;
class RichText;
class WorldText;
}  // namespace Engine

namespace Halvix::Bowling {

/// The screen over a lane. It shows each shot as a strike, a score or a miss, with the money.
class TvTextController : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<TvTextController>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;

private:
    void ShowText(int count, double value, const Ref<Engine::Object>& reference);

    std::vector<Ref<Engine::WorldText>> numberTextBoxes;
    std::vector<Ref<Engine::WorldText>> moneyTextBoxes;
    Ref<Engine::Animator> tvAnim;
};

/// Flashes the money of a shot over its lane.
class PopupTextController : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<PopupTextController>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;

private:
    void ShowText(int count, double value, const Ref<Engine::Object>& reference);

    Ref<Engine::WorldText> popupText;
};

/// Floats a text over a pin that is credited by itself. Shots are credited to their lane, and get none.
class GameUiManager : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<GameUiManager>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

private:
    void ShowMoney(int amount, double value, const Ref<Engine::Object>& reference);

    Ref<Engine::RichText> popupPrefab;
};

}  // namespace Halvix::Bowling
