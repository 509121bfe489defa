#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <span>

/// What tells a batch that is drawn exactly as before from one that is not: its mesh, material, property values,
/// textures and instances. Kept pictures compare these from one frame of play to the next.
namespace BatchSignature {

/// A batch that may never be kept, such as one that moves by the clock or shows a picture drawn this frame.
constexpr std::uint64_t NEVER_STILL = 0;

/// 64-bit FNV-1a: enough to tell a changed batch from an unchanged one.
struct Digest {
    std::uint64_t value = 14695981039346656037ull;

    void Add(const void* data, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size))
            value = (value ^ byte) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& plain) {
        Add(&plain, sizeof plain);
    }
    /// Never `NEVER_STILL`.
    std::uint64_t Value() const { return value == NEVER_STILL ? 1 : value; }
};

/// The batch's instances count by where they are in the world, not by where they are from the camera.
std::uint64_t Of(const DrawList& list, const DrawList::Batch& batch);
/// Of the instances alone.
void AddInstances(Digest& digest, const DrawList& list, const DrawList::Batch& batch);

} // namespace BatchSignature
