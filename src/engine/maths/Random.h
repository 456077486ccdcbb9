#pragma once

#include <cstdint>

#include "engine/maths/Vector3.h"

namespace Engine {

/// Pseudo-random numbers (SplitMix64). A seed gives the same sequence on every standard library.
class Random {
public:
    /// Starts from an unpredictable seed.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// 64 uniform bits.
    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// Between `min` and `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double NextDouble();
    float Normal(float mean = 0, float deviation = 1);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

}  // namespace Engine
