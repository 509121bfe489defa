#pragma once

#include "platform/content/Asset.h"
#include "platform/render/materials/MaterialProperties.h"

/// A file `content/shaders/NAME.glsl`: the part of a GPU program that gives a surface its colour. The engine wraps it
/// in the files of `shaders/engine/`. See docs/authoring/look.md.
class Shader final : public Asset {
public:
    struct Uniform {
        enum class Type { Float, Vector, Texture };

        PropertyId id;
        Type type = Type::Float;
        PropertyId tiling; ///< The vector that goes with a texture.
    };

    /// Read on first use and kept for the run. Throws `ContentError`.
    static Shader& Named(std::string_view name);
    /// The `content/` path of the shader of that name.
    static std::string PathOf(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    const MaterialProperties& Defaults() const { return _defaults; }
    /// Empty unless it moves vertices.
    const std::string& VertexCode() const { return _vertexCode; }
    const std::string& FragmentCode() const { return _fragmentCode; }

    /// Declarations of the uniforms, which come before either stage's code.
    const std::string& Declarations() const { return _declarations; }

private:
    void Parse(const std::string& text);
    bool Declare(const std::string& line);

    std::string _name;
    std::vector<Uniform> _uniforms;
    MaterialProperties _defaults;
    std::string _declarations, _vertexCode, _fragmentCode;
};
