#pragma once

#include <cstddef>
#include <functional>

/// Threads that share a long loop with the thread that runs it. Each iteration must touch only what is its own, so that
/// which thread runs it never changes a result.
namespace Workers {

/// Calls `work(begin, end)` on ranges of at most `chunk` that together cover 0..count, and returns once all have run.
/// The calling thread takes ranges too, so that a worker that a busy machine keeps waiting delays nothing but its own.
void Share(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& work);

/// How many threads share the work, the calling one included.
int Count();

} // namespace Workers
