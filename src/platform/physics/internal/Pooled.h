#pragma once

#include <memory_resource>

/// Memory that keeps blocks of one size side by side, in the order in which they were asked for. A step walks every
/// body several times, and is slowed by a third if they lie scattered over a heap that earlier scenes have left holed.
std::pmr::memory_resource* PhysicsPool();

/// A base for what lives in that memory.
struct Pooled {
    static constexpr std::size_t ALIGNMENT = 16; ///< Bullet's.

    static void* operator new(std::size_t size) { return PhysicsPool()->allocate(size, ALIGNMENT); }
    static void operator delete(void* block, std::size_t size) { PhysicsPool()->deallocate(block, size, ALIGNMENT); }
};
