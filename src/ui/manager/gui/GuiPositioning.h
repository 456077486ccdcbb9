#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

/// A cursor: the room that is left for GUI elements. Moving it gives up the room that it passes over.
class IGuiPositioning {
public:
    virtual ~IGuiPositioning() = default;

    virtual Rect Position() const = 0;
    virtual void Move(Vector2 delta) = 0;

    void Move(float deltaX, float deltaY) { Move(Vector2(deltaX, deltaY)); }
    void MoveHorizontal(float delta) { Move(delta, 0); }
    void MoveVertical(float delta) { Move(0, delta); }
};

class GuiPositioning final : public IGuiPositioning {
public:
    explicit GuiPositioning(const Rect& area) : initialPosition(area), position(area) {}
    GuiPositioning(Vector2 corner, Vector2 size) : GuiPositioning(Rect(corner, size)) {}
    GuiPositioning(float x, float y, float width, float height) : GuiPositioning(Rect(x, y, width, height)) {}

    /// Starts where another cursor is now.
    static GuiPositioning From(const IGuiPositioning& other) { return GuiPositioning(other.Position()); }

    Rect InitialPosition() const { return initialPosition; }
    Rect Position() const override { return position; }

    using IGuiPositioning::Move;
    void Move(Vector2 delta) override { position = {position.Position() + delta, position.Size() - delta}; }

    /// Each level is 10 pixels. Lowering it moves the cursor back.
    int IndentLevel() const { return indentLevel; }
    void SetIndentLevel(int level) { MoveHorizontal(10.0f * (level - std::exchange(indentLevel, level))); }

    void Reset() { *this = GuiPositioning(initialPosition); }

private:
    Rect initialPosition;
    Rect position;
    int indentLevel = 0;
};

}  // namespace Halvix
