/*
 * Draws numbers and points from one 64-bit state, which each draw advances through Next, so the
 * seed and the order of calls together fix the results.
 */
#include "engine/maths/Random.h"

#include <numbers>
#include <random>

namespace Engine {

Random::Random() {
    std::random_device device;
    state = std::uint64_t{device()} << 32 | device();
}

std::uint64_t Random::Next() {
    // The state grows by an odd constant, so it passes through all 2^64 values before it repeats.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // The 64-bit span cannot overflow, even for the extreme ints. A `max` below `min` counts
    // downwards: 5 and 2 give 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

double Random::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

float Random::Normal(float mean, float deviation) {
    // NextDouble stays below 1, so the logarithm never gets 0.
    const double radius = std::sqrt(-2 * std::log(1 - NextDouble()));
    return mean + deviation * static_cast<float>(radius * std::cos(2 * std::numbers::pi * NextDouble()));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Maths::Pi);
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives
    // radius 0.5.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives even points.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Maths::Pi);
    return Vector3(Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z);
}

}  // namespace Engine
