#include "platform/physics/internal/Pooled.h"

std::pmr::memory_resource* PhysicsPool() {
#ifdef __SANITIZE_ADDRESS__
    return std::pmr::new_delete_resource(); // A pool would hide a use after free.
#else
    static auto* const pool = new std::pmr::unsynchronized_pool_resource; // Never freed: it must outlast every user.
    return pool;
#endif
}
