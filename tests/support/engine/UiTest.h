#pragma once

#include "engine/ui/RectTransform.h"
#include "support/engine/EngineTest.h"

namespace Engine {

/// The first object of that name under the roots, active or not. Having none is a KeyNotFoundError.
Ref<SceneObject> FindNamed(const std::vector<Ref<SceneObject>>& roots, const std::string& name);

/// A test with an event system, on a screen of 540 by 960.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Puts the YAML list of objects on a new unscaled overlay canvas, and runs a frame.
    Ref<SceneObject> Show(const std::string& children);

    /// The first object of that name under the roots that were shown, active or not.
    Ref<SceneObject> Named(const std::string& name) const;
    template <class T>
    T& Get(const std::string& name) const {
        return *Named(name)->GetComponent<T>();
    }
    Rect OnScreen(const std::string& name) const;
    Vector2 CentreOf(const std::string& name) const { return OnScreen(name).Centre(); }

    std::vector<Ref<SceneObject>> roots;
};

/// Matches a rectangle to within a hundredth.
testing::Matcher<Rect> IsRect(float x, float y, float width, float height);

}  // namespace Engine
