#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A set of layers. In content: a list of layer names or numbers, or `All`.
struct LayerMask {
    std::uint32_t bits = 0;

    template <class... Numbers>
    static constexpr LayerMask Of(Numbers... layers) {
        return {((1u << layers) | ... | 0u)};
    }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1u; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

class Node;

/// The layers' names, from the `layers` map of `content/layers.yaml`.
namespace Layers {

inline constexpr int COUNT = 32;

/// The layer's number, or -1.
int Named(std::string_view name);
/// The layer's name, or its number if it has none.
std::string Name(int layer);
/// A layer given in content by name or number.
int Read(const Node& node);

} // namespace Layers
