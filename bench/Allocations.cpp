/*
 * Counts each thread's heap requests by defining malloc, calloc, realloc and operator new for the
 * whole program. The C functions count a request and then pass it to glibc's own `__libc_`
 * functions. operator new goes through malloc, so outside a sanitizer build one `new` raises both
 * `all` and `byNew`.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

constinit thread_local Bench::Allocations Bench::allocations;

// The sanitizers bring a heap of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++Bench::allocations.all;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++Bench::allocations.all;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++Bench::allocations.all;
    return __libc_realloc(memory, size);
}
}
#endif

void* operator new(std::size_t size) {
    ++Bench::allocations.byNew;
    // malloc(0) may return null, which would read here as a failure, so a request for nothing asks
    // for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
