#pragma once

#include <string>

class Shader;

/// Mesa's software renderer fetches a uniform afresh for every pixel, which costs more than most shaders' arithmetic,
/// but reads a flat varying almost for nothing. For it alone, the vertex stage passes the busiest uniforms on as
/// varyings, and macros make the fragment stage read those. A GPU gains nothing by this, and may lack the varyings.
struct UniformRelay {
    std::string vertexCode;   ///< Defines `RELAY_UNIFORMS`, the statements that pass them on.
    std::string fragmentCode; ///< Goes after the uniforms' declarations.

    UniformRelay() = default; ///< Relays nothing.
    UniformRelay(const Shader& shader, int localLights);

    /// For the current context.
    static bool IsWorthwhile();

private:
    void Add(std::string_view type, std::string_view name, int arraySize = 0);
};
