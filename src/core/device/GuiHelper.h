#pragma once

#include <string>

#include "core/Vocabulary.h"

/// Messages for the engine's immediate-mode GUI pass, outside of which they cannot be drawn.
namespace Halvix::GuiHelper {

/// Covers the screen, as large as that was at the first call.
void RenderGuiFullscreenMessage(const std::string& message, int fontSize);

/// Stands just above a point of the world, as the main camera sees it.
void RenderGuiMessageAboveObject(const std::string& text, Vector3 objectWorldPosition);

}  // namespace Halvix::GuiHelper
