#pragma once

#include "platform/render/gl/Program.h"
#include "platform/render/gl/RenderTarget.h"

#include <map>

class Mesh;
class Shader;

/// What a material's shader is compiled for, besides its own code.
struct ShaderVariant {
    int localLights = 0;
    bool cutByOpening = false;
    bool sunken = false;

    friend auto operator<=>(ShaderVariant, ShaderVariant) = default;
};

/// The GPU's copies of meshes, textures and shaders, made on first use and kept up to date.
class GpuCache {
public:
    GpuCache();

    /// Binds its vertex array. The attributes of each instance are left for the caller to point.
    void BindMesh(const Mesh& mesh);
    /// Plain white for none.
    GLuint TextureName(const Texture* texture);
    RenderTarget& TargetOf(const Texture& texture);

    Program& MaterialProgram(const Shader& shader, ShaderVariant variant);
    /// A program of two files of `shaders/engine/`.
    Program& EngineProgram(const std::string& vertexName, const std::string& fragmentName);

    /// Frees the copies of whatever has been destroyed.
    void Sweep();

private:
    struct GpuMesh {
        GlVertexArray array;
        GlBuffer vertices, indices;
        int revision = -1;
    };
    struct GpuTexture {
        GlTexture pixels;
        std::optional<RenderTarget> target;
        int revision = -1;
    };

    std::map<ObjectId, GpuMesh> _meshes;
    std::map<ObjectId, GpuTexture> _textures;
    std::map<std::pair<ObjectId, ShaderVariant>, Program> _materialPrograms;
    std::map<std::string, Program> _enginePrograms;
    GlTexture _white;
};
