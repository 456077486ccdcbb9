#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// Finds room for rectangles on a page, one at a time, by keeping the outline of what is placed.
class AtlasPacker {
public:
    struct Place {
        int x, y;
    };

    AtlasPacker(int width, int height) : pageWidth(width), pageHeight(height), skyline{{0, 0, width}} {}

    /// The lowest free place, or nothing when the page has no room.
    std::optional<Place> Take(int width, int height);

private:
    struct Ledge {
        int x, y, width;
    };

    void Raise(const Ledge& top);

    int pageWidth;
    int pageHeight;
    std::vector<Ledge> skyline;  ///< From left to right, without gaps.
};

}  // namespace Engine
