#pragma once

#include <cstddef>

/// How often this thread has called `new`.
namespace Allocations {

std::size_t Count();
/// Leaves out the calls of shared libraries, such as the graphics driver.
std::size_t CountOutsideLibraries();

} // namespace Allocations
