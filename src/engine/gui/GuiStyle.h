#pragma once

#include <string>

#include "engine/maths/Colour.h"
#include "engine/object/Ref.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Texture;

/// What an immediate-mode control shows: a text, with an optional image to its left.
struct GuiContent {
    GuiContent() = default;
    GuiContent(std::string text, Ref<Texture> image = {}) : text(std::move(text)), image(std::move(image)) {}
    GuiContent(const char* text) : text(text) {}

    bool Empty() const { return text.empty() && !image; }

    std::string text;
    Ref<Texture> image;
};

/// How an immediate-mode control looks. Lengths are pixels.
struct GuiStyle {
    Colour background;
    Colour textColour = Colour::White();
    int fontSize = 16;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    Edges padding{6, 3, 6, 3};
};

struct GuiSkin {
    GuiStyle box{.background = {0.05f, 0.06f, 0.1f, 0.8f}, .alignment = TextAnchor::UpperCentre};
    GuiStyle button{.background = {0.24f, 0.42f, 0.78f}, .alignment = TextAnchor::MiddleCentre};
    GuiStyle label;
    GuiStyle toggle{.padding = {28, 3, 6, 3}};  ///< The tick box stands in the left padding.
};

/// A size that a caller would like a control to have. 0 leaves a side as measured.
struct GuiLayoutOption {
    float width = 0;
    float height = 0;
};

}  // namespace Engine
