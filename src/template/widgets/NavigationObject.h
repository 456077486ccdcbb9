#pragma once

#include "engine/scene/Component.h"

namespace Halvix::Template {

/// Marks an object for the tool that bakes navigation. The game does nothing with it.
class NavigationObject : public Engine::Component {
public:
    static void Describe(Engine::Type<NavigationObject>& type) {
        type.Base<Component>()
            .Field("isObjectActiveByDefault", &NavigationObject::isObjectActiveByDefault)
            .Field("isObjectActiveDuringNavBake", &NavigationObject::isObjectActiveDuringNavBake);
    }

    bool isObjectActiveByDefault = false;
    bool isObjectActiveDuringNavBake = false;
};

}  // namespace Halvix::Template
