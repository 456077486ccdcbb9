#pragma once

#include "game/IdleGameBehaviour.h"
#include "ui/binding/values/ValueNodes.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RichText;
}  // namespace Engine

namespace Halvix::Bowling {

/// In world-alley mode, the banner that names the current lane and its crew.
class AlleyUiController : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<AlleyUiController>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

private:
    void SetBanner(int current);
    void AssignTeams() { SetBanner(idleGameManager->World()); }
    void DoMenuFade(int /*prev*/, int current) { SetBanner(current); }

    Ref<Engine::Image> accent;
    Ref<Engine::RichText> laneText;
    Ref<Engine::CanvasGroup> cg;
};

/// In world-alley mode, offers the next lane: as a price, or as the level that it needs. The two texts are
/// authored as formats.
class AlleyUnlockManager : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<AlleyUnlockManager>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

private:
    void SetButton();
    void PressButton();

    Ref<Engine::Button> unlockButton;
    Ref<SceneObject> buttonParent;
    Ref<Engine::RichText> buttonText;  ///< {0} is the currency's prefix and {1} the cost.
    Ref<SceneObject> buttonGlint;
    Ref<SceneObject> levelParent;
    Ref<Engine::RichText> levelText;  ///< {0} is the level.

    std::string levelCopy;
    std::string buyCopy;
};

/// Puts the next lane's unlock panel into the node that the HUD's generic panel shows.
class PrefabFiller : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<PrefabFiller>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

private:
    void ShowUnlockPanel();

    std::vector<Ref<SceneObject>> panelPrefabs;  ///< For each lane after the first.
    Ref<UiDataStorageNodePrefabValue> bob;
};

}  // namespace Halvix::Bowling
