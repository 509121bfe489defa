#pragma once

#include "platform/geometry/modelling/Primitives.h"

#include <span>

/// A word that begins a line of a model, and the sizes that it takes.
struct PrimitiveKind {
    using Sizes = std::span<const float>;

    std::string_view name;
    std::string_view usage;
    bool (*accepts)(Sizes sizes);
    Solid (*make)(Sizes sizes, const Finish& finish);
    bool tapersAlongPath = false;

    /// Null for a word that is no shape.
    static const PrimitiveKind* Find(std::string_view name);
};
