#pragma once

#include "platform/desktop/Desktop.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

/// Adds the types of every library.
void RegisterAllTypes(Engine::TypeRegistry& types);

/// Makes a fresh runtime the game: registers the types, provides the platform and loads the first scene.
/// It needs no window, so the play tests start the same way as the program does.
void Boot(Engine::Runtime& runtime, const Platform::DesktopOptions& platform = {});

}  // namespace App
