#pragma once

#include "engine/maths/Vector3.h"

/// Motion under constant acceleration.
namespace Halvix::NewtonianMotion {

/// Throws NotImplementedError unless the acceleration is 0.
float CalculateTime(float initialVelocity, float distance, float acceleration);

float CalculateInitialVelocity(float distance, float acceleration, float time);
Engine::Vector3 CalculateInitialVelocity(Engine::Vector3 distance, Engine::Vector3 acceleration, float time);

/// A forecast in whole steps of a tenth of a second, of which the first is always taken.
Engine::Vector3 CalculateFinalPosition(Engine::Vector3 initialPosition, Engine::Vector3 initialVelocity,
                                       Engine::Vector3 acceleration, float time);
/// Draws a debug line to the forecast position.
void DebugRender(Engine::Vector3 initialPosition, Engine::Vector3 initialVelocity,
                 Engine::Vector3 acceleration, float time);

}  // namespace Halvix::NewtonianMotion
