#pragma once

#include "platform/render/gl/Program.h"
#include "platform/render/gl/RenderTarget.h"

#include <map>

class Mesh;
class Shader;

/// What a material's shader is compiled for, besides its own code.
struct ShaderVariant {
    int localLights = 0;
    bool spotLights = false;
    bool cutByOpening = false;
    bool sunken = false;

    friend auto operator<=>(ShaderVariant, ShaderVariant) = default;
};

/// What the engine draws with programs of its own, from `shaders/engine/`.
enum class Pass { Sky, DepthOfField, Overlay, Panels, Layer };

/// The GPU's copies of meshes, textures and shaders, made on first use and kept up to date.
class GpuCache {
public:
    static constexpr std::string_view SUN_SHADOW_SHADER = "engine/sun_shadow";

    GpuCache();

    /// Binds its vertex array. The attributes of each instance are left for the caller to point.
    void BindMesh(const Mesh& mesh);
    /// Plain white for none.
    GLuint TextureName(Texture* texture);
    RenderTarget& TargetOf(const Texture& texture);

    Program& MaterialProgram(const Shader& shader, ShaderVariant variant);
    Program& PassProgram(Pass pass);
    /// Every pass, and every shader outside `shaders/engine/`, with no variation and with all of them.
    void CompileEverything();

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
    std::map<Pass, Program> _passPrograms;
    GlTexture _white;
    bool _relaysUniforms;
};
