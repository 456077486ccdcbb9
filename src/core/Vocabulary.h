#pragma once

#include "engine/maths/Colour.h"
#include "engine/maths/Maths.h"
#include "engine/maths/Rect.h"
#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"
#include "engine/object/Runtime.h"
#include "engine/scene/Clone.h"

// The engine's everyday names, which the framework, the template and the game use without a prefix.
namespace Halvix {

using Engine::Bind;
using Engine::Clone;
using Engine::CreateAsset;
using Engine::Destroy;
using Engine::Event;
using Engine::EventToken;
using Engine::New;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Service;
using Engine::Transform;

using Engine::EndOfFrame;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;

using Engine::At;
using Engine::EnumName;
using Engine::HasFlag;
using Engine::Lookup;
using Engine::OrderedMap;
using Engine::OrderedSet;

using Engine::ArgumentError;
using Engine::InvalidCastError;
using Engine::InvalidOperationError;
using Engine::KeyNotFoundError;
using Engine::NotImplementedError;
using Engine::NotSupportedError;
using Engine::OutOfRangeError;

namespace Maths = Engine::Maths;
using Engine::Colour;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

}  // namespace Halvix
