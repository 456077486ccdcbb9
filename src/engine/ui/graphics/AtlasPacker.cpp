/*
 * Places rectangles as low as the outline allows: Take tries the left edge of every ledge whose
 * span fits the page, and Raise then lifts the outline over the chosen span, so room left beneath
 * a rectangle is not used again.
 */
#include "engine/ui/graphics/AtlasPacker.h"

#include <algorithm>

namespace Engine {

std::optional<AtlasPacker::Place> AtlasPacker::Take(int width, int height) {
    std::optional<Place> best;
    for (auto first = skyline.begin(); first != skyline.end() && first->x + width <= pageWidth; ++first) {
        int y = 0;
        for (auto ledge = first; ledge != skyline.end() && ledge->x < first->x + width; ++ledge) {
            y = std::max(y, ledge->y);
        }
        // Only a strictly lower place wins, so equal heights go to the leftmost.
        if (y + height <= pageHeight && (!best || y < best->y)) best = Place{first->x, y};
    }
    if (best) Raise({best->x, best->y + height, width});
    return best;
}

void AtlasPacker::Raise(const Ledge& top) {
    const int end = top.x + top.width;
    for (Ledge& ledge : skyline) {
        if (ledge.x < top.x || ledge.x >= end) continue;
        // With an end of 4, a ledge from 0 to 10 becomes 4 to 10; a covered one drops to zero
        // width or less and is erased.
        ledge.width -= end - ledge.x;
        ledge.x = end;
    }
    std::erase_if(skyline, [](const Ledge& ledge) { return ledge.width <= 0; });
    skyline.insert(std::ranges::lower_bound(skyline, top.x, {}, &Ledge::x), top);
}

}  // namespace Engine
