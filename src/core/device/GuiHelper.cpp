/*
 * Draws text in white boxes through the immediate GUI, either over the whole screen or above a
 * projected world point.
 */
#include "core/device/GuiHelper.h"

#include "engine/gui/ImmediateGui.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"

namespace Halvix::GuiHelper {
namespace {

struct FirstScreen {
    Rect screenRect = Service<Engine::Screen>().Area();
};

Engine::GuiStyle WhiteBox(Engine::TextAnchor alignment) {
    // A copy, so that the shared skin keeps its own alignment and colour.
    Engine::GuiStyle style = Service<Engine::ImmediateGui>().skin.box;
    style.alignment = alignment;
    style.textColour = Colour::White();
    return style;
}

}  // namespace

void RenderGuiFullscreenMessage(const std::string& message, int fontSize) {
    Engine::GuiStyle style = WhiteBox(Engine::TextAnchor::MiddleCentre);
    style.fontSize = fontSize;
    Service<Engine::ImmediateGui>().Box(Service<FirstScreen>().screenRect, message, style);
}

void RenderGuiMessageAboveObject(const std::string& text, Vector3 objectWorldPosition) {
    auto& gui = Service<Engine::ImmediateGui>();
    const Engine::GuiStyle style = WhiteBox(Engine::TextAnchor::UpperLeft);
    const Vector2 size = gui.Measure(text, style);
    const Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(objectWorldPosition);
    // Turns y from bottom-up to top-down: with height 1000, point y 300 and a box 40 high, the top
    // is 660 and the lower edge 700, right on the point.
    gui.Box({{point.x - size.x / 2, Service<Engine::Screen>().Height() - point.y - size.y}, size}, text,
            style);
}

}  // namespace Halvix::GuiHelper
