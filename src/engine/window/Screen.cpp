/*
 * Keeps the surface at least one pixel wide and high, and derives a density from its diagonal
 * until one is set.
 */
#include "engine/window/Screen.h"

namespace Engine {

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

float Screen::Dpi() const {
    // At 540 by 960 the diagonal is about 1101 pixels, which gives about 200 dots to the inch.
    constexpr float phoneDiagonalInches = 5.5f;
    return dpi.value_or(Size().Magnitude() / phoneDiagonalInches);
}

}  // namespace Engine
