#pragma once

#include "core/Vocabulary.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"
#include "ui/manager/UiManagerTypes.h"

namespace Halvix {

/// A test of the framework's controls on a plain canvas, with no managers.
class ControlTest : public Engine::UiTest {
protected:
    ControlTest() { RegisterUiManagerTypes(Service<Engine::TypeRegistry>()); }
};

}  // namespace Halvix
