#pragma once

#include "platform/geometry/modelling/Primitives.h"

class WordReader;

/// What follows the sizes on a line of a model: see "Options" in docs/authoring/models.md.
struct ShapeOptions {
    /// Where one of the line's copies goes.
    struct Copy {
        Matrix4 matrix{1};
        Vector3 reflection = Vec3::ONE; ///< -1 on each axis in which it is mirrored.
    };

    Finish finish;       ///< All but its colours.
    std::string stripes; ///< A colour's name.
    Vector2 taper{1, 1};
    Vector2 lean{};
    float roughness = 0;
    bool smooth = false;

    bool centred = false;
    Matrix4 layDown{1};
    Vector3 scale = Vec3::ONE;
    Vector3 degrees{};
    Vector3 position{};

    std::vector<Copy> copies{Copy()};

    /// Reads to the end of the line. `seed` decides how copies are scattered.
    static ShapeOptions Read(WordReader& words, std::uint64_t seed);

    void Deform(Solid& solid, std::uint64_t seed) const;
    /// Where the line puts that solid, before it is copied.
    Matrix4 Placement(const Solid& solid) const;
    /// Whether the copies are a left and a right one.
    bool IsPair() const { return copies.size() == 2 && copies[1].reflection.x < 0; }
};
