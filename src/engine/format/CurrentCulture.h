#pragma once

#include "engine/format/Culture.h"

namespace Engine {

/// The culture of texts that the player reads. It is invariant until it is set, and when there is no runtime.
const Culture& CurrentCulture();
void SetCurrentCulture(Culture culture);

}  // namespace Engine
