/*
 * Turns a fresh runtime into the game, in three steps whose order matters. The types of every
 * library are registered first, so that loading can recognise the ones that content names. The
 * desktop platform comes next, and the first scene last, so that its components find both in
 * place.
 */
#include "app/Boot.h"

#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "game/GameTypes.h"
#include "idle/IdleTypes.h"
#include "platform/PlatformTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/manager/UiManagerTypes.h"
#include "ui/populators/UiPopulatorTypes.h"

namespace App {

// A library's types reach the loader through its line here, so a new library needs one too.
void RegisterAllTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    Platform::RegisterPlatformTypes(types);
    Halvix::RegisterCoreTypes(types);
    Halvix::RegisterDataTypes(types);
    Halvix::RegisterServicesTypes(types);
    Halvix::RegisterUiBindingTypes(types);
    Halvix::RegisterUiManagerTypes(types);
    Halvix::RegisterUiPopulatorTypes(types);
    Halvix::Template::RegisterTemplateTypes(types);
    Halvix::Template::RegisterIdleTypes(types);
    Halvix::Bowling::RegisterGameTypes(types);
}

void Boot(Engine::Runtime& runtime, const Platform::DesktopOptions& platform) {
    RegisterAllTypes(runtime.Get<Engine::TypeRegistry>());
    Platform::InstallDesktop(runtime, platform);
    runtime.Get<Engine::Scenes>().Load("Main");
}

}  // namespace App
