#pragma once

namespace Bench {

/// What a thread has asked of the heap since its counts were last reset.
struct Allocations {
    int all = 0;
    int byNew = 0;  ///< Leaves out the graphics driver's, and those of the other libraries that call malloc.
};

extern constinit thread_local Allocations allocations;

}  // namespace Bench
