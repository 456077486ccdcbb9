#pragma once

#include "idle/hud/Subscriptions.h"
#include "idle/schemas/UiDataPanelIdleMainMenu.h"

namespace Halvix::Template {

/// The HUD's tile for another game's video. It opens when the video is ready, counts an impression when it is
/// fully open, and leads to the promoted link when pressed.
class CrossPromotionSlot : public Engine::Object {
public:
    /// It needs a clip or a cache entry. The actions may be empty.
    struct Promotion {
        Ref<Engine::VideoClip> clip;
        CacheUrl cacheUrl;
        std::string url;
        std::function<void()> impressionAction, clickAction;
    };

    /// `handlers` are those of the panel that holds this.
    void Setup(const UiDataPanelIdleMainMenu& nodes, Subscriptions& handlers);

    /// Ignored until the previous one has gone.
    void Show(Promotion next);
    void Hide();

private:
    enum class State { Empty, Loading, Expanding, Shown, Contracting };

    void OnReady();
    void OnResized(bool expanded);
    void OnPressed();
    void Clear();

    Ref<UiDataStorageNodeResizableLayoutElement> element;
    Ref<UiDataStorageNodeVideoPlayer> player;
    Promotion promotion;
    State state = State::Empty;
};

}  // namespace Halvix::Template
