#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// Finds room for rectangles on a square page, one at a time, by keeping the outline of what is placed.
class AtlasPacker {
public:
    struct Place {
        int x, y;
    };

    explicit AtlasPacker(int side) : side(side), skyline{{0, 0, side}} {}

    /// The lowest free place, or nothing when the page has no room.
    std::optional<Place> Take(int width, int height);

private:
    struct Ledge {
        int x, y, width;
    };

    void Raise(const Ledge& top);

    int side;
    std::vector<Ledge> skyline;  ///< From left to right, without gaps.
};

}  // namespace Engine
