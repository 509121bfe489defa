/*
 * Replaces the program's global `new` and `delete` with ones over malloc and free, and counts the
 * calls of `new` per thread, with a second count for calls made from the executable's own code.
 */
#include "platform/app/Allocations.h"

#include <cstdlib>
#include <new>

extern "C" char __executable_start, etext;

namespace {

thread_local std::size_t allocations = 0;
thread_local std::size_t ownAllocations = 0;

void* Allocate(std::size_t size, const void* caller) {
    ++allocations;
    // The linker supplies both symbols, which bound the executable's code. A shared library is
    // mapped elsewhere, so its calls add 0.
    ownAllocations += caller >= &__executable_start && caller < &etext;
    // malloc(0) may return null, which the throwing `new` would take for a lack of memory.
    return std::malloc(size ? size : 1);
}

} // namespace

std::size_t Allocations::Count() {
    return allocations;
}

std::size_t Allocations::CountOutsideLibraries() {
    return ownAllocations;
}

// These serve the whole test program. GCC takes the `free` for a mismatch once it is inlined.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Taken here and not in Allocate, where level 0 would lead back to this operator. Inlined, it
    // would give the address of a caller further out.
    if (void* memory = Allocate(size, __builtin_return_address(0)))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, __builtin_return_address(0));
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
