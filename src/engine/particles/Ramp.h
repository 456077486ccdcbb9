#pragma once

#include <algorithm>
#include <vector>

#include "engine/maths/Maths.h"

namespace Engine {

/// The value at `t` of stops that are spread evenly from 0 to 1, or `plain` when there are none.
template <class T>
T RampAt(const std::vector<T>& stops, float t, const T& plain) {
    if (stops.size() < 2) return stops.empty() ? plain : stops.front();
    const float place = Maths::Clamp01(t) * static_cast<float>(stops.size() - 1);
    const std::size_t stop = std::min(Maths::Saturate<std::size_t>(place), stops.size() - 2);
    return stops[stop] + (stops[stop + 1] - stops[stop]) * (place - static_cast<float>(stop));
}

}  // namespace Engine
