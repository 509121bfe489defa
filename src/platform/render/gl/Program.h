#pragma once

#include "platform/render/materials/MaterialProperties.h"

#include <GLES3/gl3.h>

/// A linked pair of shader stages. One that fails to compile is logged, and cannot be used.
class Program {
public:
    /// Lines of a stage, and the content file that a fault in them is reported in.
    struct Piece {
        std::string file, code;
    };
    using Stage = std::vector<Piece>;

    /// The stages have no version line.
    Program(const Stage& vertex, const Stage& fragment);
    ~Program();
    Program(const Program&) = delete;

    /// False if it failed to compile.
    [[nodiscard]] bool Use() const;

    // While it is in use.
    void Set(PropertyId uniform, float value);
    void Set(PropertyId uniform, Vector4 value);
    void Set(PropertyId uniform, Color value);
    void SetTexture(PropertyId uniform, int unit, GLuint texture);

private:
    GLint Location(PropertyId uniform);

    GLuint _program;
    bool _linked = false;
    std::vector<std::pair<PropertyId, GLint>> _locations;
};
