#pragma once

#include <span>

#include "core/maths/Normal.h"
#include "engine/maths/Colour.h"

/// Draws diagnostic figures in world space with the engine's debug lines.
namespace Halvix::DebugHelper {

/// How a line looks. By default it is white, lasts one frame, and is hidden by nearer geometry.
struct LineAttributes {
    Engine::Colour colour = Engine::Colour::White();
    float duration = 0;
    bool depthTest = true;
};

void DrawLine(Engine::Vector3 start, Engine::Vector3 end, const LineAttributes& attributes = {});
/// From the first point to each of the others.
void DrawLineFan(std::span<const Engine::Vector3> points, const LineAttributes& attributes = {});
/// From each point to the next.
void DrawLineStrip(std::span<const Engine::Vector3> points, const LineAttributes& attributes = {});

void DrawArrow(Engine::Vector3 from, Engine::Vector3 to, const LineAttributes& attributes = {});
void DrawArrow(Engine::Vector3 from, Normal direction, const LineAttributes& attributes = {});
void DrawArrow(Engine::Vector3 from, Normal direction, float length, const LineAttributes& attributes = {});

/// A line along each axis, reaching `size` to either side.
void DrawCrosshair(Engine::Vector3 position, float size, const LineAttributes& attributes = {});
/// A circle around each axis.
void DrawSphere(Engine::Vector3 position, float radius, int numSegments,
                const LineAttributes& attributes = {});

}  // namespace Halvix::DebugHelper
