/*
 * Turns a pointer click into the Clicked event, provided that Accepts lets it through; other
 * clicks are dropped.
 */
#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable, public IClickHandler {
public:
    static void Describe(Type<Button>& type) { type.Base<Selectable>(); }

    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event)) Clicked();
    }
};

}  // namespace Engine
