#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component of a UI object, which is told when its surroundings change. An override of any hook calls the
/// one that it overrides.
class UiBehaviour : public Component {
public:
    static void Describe(Type<UiBehaviour>& type);

    /// Throws MissingComponentError on an object with a plain transform.
    RectTransform& GetRectTransform() const;

    /// The rectangle has a new size or pivot. Only for an enabled component.
    virtual void HandleRectangleChanged() {}
    /// The canvases above came, went or were rescaled. It and the next reach the components of active
    /// objects.
    virtual void HandleCanvasChanged() {}
    /// The canvas groups here or above came, went or changed, other than in their alpha.
    virtual void HandleCanvasGroupChanged() {}
    void HandleParentChanged() override;

protected:
    /// Has the layout that this object is part of worked out again before the next drawing.
    void RequestLayout() const;
    /// Calls a hook on the UI components of this object and of its active descendants.
    void Broadcast(void (UiBehaviour::*hook)()) const;

    /// Stores a value, and is true when it differs from the old one.
    template <class T>
    static bool Replace(T& member, const std::type_identity_t<T>& value) {
        if (member == value) return false;
        member = value;
        return true;
    }
    /// Stores a value that the layout depends on.
    template <class T>
    void SetForLayout(T& member, const std::type_identity_t<T>& value) {
        if (Replace(member, value)) RequestLayout();
    }
};

}  // namespace Engine
