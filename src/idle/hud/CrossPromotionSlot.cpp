/*
 * Runs a promotion tile through a cycle of states: Empty, Loading, Expanding, Shown, Contracting
 * and back to Empty. Setup must come first, as it supplies the player and the layout element;
 * after that, their events drive most of the steps.
 */
#include "idle/hud/CrossPromotionSlot.h"

#include "platform/device/Links.h"

namespace Halvix::Template {

void CrossPromotionSlot::Setup(const UiDataPanelIdleMainMenu& nodes, Subscriptions& handlers) {
    element = nodes.crossPromotionLayoutElement;
    player = nodes.crossPromotionVideoPlayer;
    handlers.On(player, &UiDataStorageNodeVideoPlayer::VideoClipIsReady, [this] { OnReady(); });
    handlers.On(element, &UiDataStorageNodeResizableLayoutElement::ElementHasResized,
                [this](bool expanded) { OnResized(expanded); });
    handlers.OnPress(nodes.crossPromotionButton, [this] { OnPressed(); });
}

void CrossPromotionSlot::Show(Promotion next) {
    if (!next.clip && next.cacheUrl.Empty()) throw ArgumentError("Clip or clipUrl must be provided");
    // An occupied slot keeps its promotion, and the new one is dropped.
    if (state != State::Empty) return;
    promotion = std::move(next);
    // Set before the player gets its source, because OnReady ignores a signal that arrives in any
    // other state.
    state = State::Loading;
    if (promotion.clip) {
        player->videoClip.SetValue(promotion.clip);
    } else {
        player->cacheUrl.SetValue(promotion.cacheUrl);
    }
}

void CrossPromotionSlot::Hide() {
    // A video that has been seen plays on while the tile closes.
    if (state == State::Shown) state = State::Contracting;
    // While Contracting, the clearing is left to OnResized. Loading and Expanding are cleared at
    // once, so a late ready signal is ignored.
    if (state != State::Contracting) Clear();
    element->expanded.SetValue(false);
}

void CrossPromotionSlot::OnReady() {
    if (state != State::Loading) return;
    state = State::Expanding;
    element->expanded.SetValue(true);
}

void CrossPromotionSlot::OnResized(bool expanded) {
    if (expanded && state == State::Expanding) {
        // Leaving Expanding first means that a repeated resize event cannot report a second
        // impression.
        state = State::Shown;
        // The action is copied, so it survives if running it leads to Clear, which resets the
        // promotion.
        if (const auto action = promotion.impressionAction) action();
    } else if (!expanded && state == State::Contracting) {
        Clear();
    }
}

void CrossPromotionSlot::OnPressed() {
    if (state == State::Empty || state == State::Loading) return;
    Service<Platform::UrlOpener>().Open(promotion.url);
    if (const auto action = promotion.clickAction) action();
}

void CrossPromotionSlot::Clear() {
    state = State::Empty;
    promotion = {};
    player->videoClip.Unset();
    player->cacheUrl.Unset();
}

}  // namespace Halvix::Template
