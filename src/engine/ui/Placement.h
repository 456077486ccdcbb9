#pragma once

#include "engine/content/ContentNode.h"

namespace Engine {

class RectTransform;

/// Applies what content writes under an object's "rect" (see docs/ui.md). What it leaves out stays as it is.
void ApplyPlacement(RectTransform& rect, const ContentNode& placement);

}  // namespace Engine
