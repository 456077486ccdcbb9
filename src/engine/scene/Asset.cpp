#include "engine/scene/Asset.h"

#include "engine/object/Runtime.h"

namespace Engine {

void Asset::Start(bool loaded) {
    if (std::exchange(started, true)) return;
    if (loaded) HandleLoaded();
    Runtime::Current().Guard([&] { HandleCreated(); });
    Runtime::Current().Guard([&] { HandleEnabled(); });
}

void Asset::Dismantle() {
    if (started) {
        Runtime::Current().Guard([&] { HandleDisabled(); });
        Runtime::Current().Guard([&] { HandleDestroyed(); });
    }
    embedded.clear();  // They may hold this asset, and neither would be freed.
}

}  // namespace Engine
