#pragma once

#include <functional>

namespace Halvix {

/// The phases of a frame for which an object can register.
enum class UpdateType { Frame, LateFrame, FixedStep };

/// Whether an update wants to be called again.
enum class UpdateState { Updating, Finished };

using UpdateDelegate = std::function<UpdateState()>;

}  // namespace Halvix
