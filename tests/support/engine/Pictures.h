#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/maths/Vector2.h"
#include "engine/render/Bitmap.h"

// For any test that has a runtime: drawing without a display, to probe pixels and to look at the result.
namespace Engine {

class Window;

/// Invisible, and never closed: every runtime's textures must go before their context does.
Window& SharedWindow();

/// Gives the runtime an offscreen context. Frames still run undrawn, and so at full speed, until a picture
/// is taken; TakePicture calls this by itself.
void StartDrawing();

/// Draws the scene as the last frame left it, at the Screen's size.
Bitmap TakePicture();

/// Writes "pictures/<name>.png" in the build folder.
void SavePicture(const std::string& name, const Bitmap& picture = TakePicture());

/// Pictures of one size side by side, to show a movement.
Bitmap FilmStrip(const std::vector<Bitmap>& frames);

/// The pixel under a screen point.
Colour32 Probe(const Bitmap& picture, Vector2 point);

/// Matches a pixel whose four channels are each within `tolerance` of 255ths of the colour's.
testing::Matcher<Colour32> IsColour(Colour colour, int tolerance = 4);

int CountPixels(const Bitmap& picture, Colour colour, int tolerance = 4);

void PrintTo(Colour32 colour, std::ostream* out);

}  // namespace Engine
