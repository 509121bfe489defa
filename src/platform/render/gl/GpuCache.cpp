/*
 * Keeps the GPU's copies of meshes and textures, and the compiled programs, each made on first
 * use. Meshes and textures are found by object id, and uploaded again when their revision differs
 * from the copy's. Programs are found by shader and variant, or by pass. `Sweep` drops the copies
 * of destroyed meshes and textures, but leaves programs alone.
 */
#include "platform/render/gl/GpuCache.h"

#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/gl/UniformRelay.h"
#include "platform/render/gl/VertexLayout.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/materials/Texture.h"

namespace {

constexpr std::string_view ENGINE_FOLDER = "engine/";

/// The vertex and the fragment stage, in the order of `Pass`.
constexpr std::pair<const char*, const char*> PASS_STAGES[] = {{"screen", "sky"},
                                                               {"screen", "depth_of_field"},
                                                               {"screen", "overlay"},
                                                               {"panels_vertex", "panels"},
                                                               {"screen", "layer"}};

Program::Piece EngineCode(std::string_view name) {
    // The path travels with the code, so that a fault can be told by the file it stands in.
    const std::string file = Shader::PathOf(fmt::format("{}{}", ENGINE_FOLDER, name));
    return {file, Content::ReadFile(file)};
}

std::string Defines(const Shader& shader, ShaderVariant variant) {
    // Defined even when it is 0, as it is a number; the names below are either defined or absent.
    std::string defines = fmt::format("#define LOCAL_LIGHTS {}\n", variant.localLights);
    if (variant.spotLights)
        defines += "#define SPOT_LIGHTS\n";
    if (variant.cutByOpening)
        defines += "#define CUT_BY_OPENING\n";
    if (variant.sunken)
        defines += "#define SUNKEN\n";
    if (!shader.VertexCode().empty())
        defines += "#define DISPLACES\n";
    return defines;
}

void Upload(const Image& image) {
    const bool single = image.channels == 1;
    // The rows lie close together in `bytes`. With GL's default alignment of 4, a one-channel
    // image 5 pixels wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, image.width, image.height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, image.bytes.data());
}

} // namespace

GpuCache::GpuCache() : _relaysUniforms(UniformRelay::IsWorthwhile()) {
    // One white pixel stands in for a texture that is missing or not ready: multiplying by it
    // changes nothing.
    glBindTexture(GL_TEXTURE_2D, _white);
    Upload({1, 1, 4, {255, 255, 255, 255}});
    SetSampling(false, false);
}

void GpuCache::BindMesh(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.Id());
    GpuMesh& copy = entry->second;
    // Bound before the uploads, since the index buffer's binding belongs to the vertex array.
    glBindVertexArray(copy.array);
    if (copy.revision == mesh.Revision())
        return;
    copy.revision = mesh.Revision();
    // A mesh that comes back with a new revision is expected to change again, so its buffers are
    // then marked as dynamic.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    VertexLayout::Upload(GL_ARRAY_BUFFER, copy.vertices, std::span(mesh.vertices), usage);
    VertexLayout::Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(mesh.indices), usage);
    // The vertex array remembers the layout, so once is enough.
    if (isNew)
        VertexLayout::PointAtVertices();
}

GLuint GpuCache::TextureName(Texture* texture) {
    if (!texture)
        return _white;
    if (texture->IsRenderTarget()) {
        const GpuTexture& copy = _textures[texture->Id()];
        // White until `TargetOf` has made a target under the same id.
        return copy.target ? copy.target->ColorTexture() : _white;
    }
    // Checked before the pixels are asked for, because they are released after an upload.
    if (const auto known = _textures.find(texture->Id());
        known != _textures.end() && known->second.revision == texture->Revision())
        return known->second.pixels;
    // No copy is noted here, so the next call tries again.
    if (texture->Pixels().bytes.empty())
        return _white;
    GpuTexture& copy = _textures[texture->Id()];
    copy.revision = texture->Revision();
    glBindTexture(GL_TEXTURE_2D, copy.pixels);
    Upload(texture->image);
    SetSampling(texture->smooth, texture->repeat);
    texture->ReleasePixels();
    return copy.pixels;
}

RenderTarget& GpuCache::TargetOf(const Texture& texture) {
    return RenderTarget::Ensure(_textures[texture.Id()].target, texture.image.width, texture.image.height);
}

Program& GpuCache::MaterialProgram(const Shader& shader, ShaderVariant variant) {
    // `DISPLACES` needs no place in the key, as it follows from the shader itself.
    const std::pair key(shader.Id(), variant);
    if (const auto known = _materialPrograms.find(key); known != _materialPrograms.end())
        return known->second;
    const std::string file = Shader::PathOf(shader.Name());
    const UniformRelay relay = _relaysUniforms ? UniformRelay(shader, variant.localLights) : UniformRelay();
    const auto stage = [&](const std::string& define, const std::string& relayCode, const std::string& wrapper,
                           const std::string& code) {
        // The order matters: a define holds only for the lines after it, and GLSL wants names
        // declared before they are used.
        return Program::Stage{{file, define + Defines(shader, variant)},
                              EngineCode("common"),
                              {file, shader.Declarations()},
                              {file, relayCode},
                              EngineCode(wrapper),
                              {file, code}};
    };
    return _materialPrograms
        .try_emplace(key, stage("#define VERTEX_STAGE\n", relay.vertexCode, "vertex", shader.VertexCode()),
                     stage("", relay.fragmentCode, "fragment", shader.FragmentCode()))
        .first->second;
}

Program& GpuCache::PassProgram(Pass pass) {
    if (const auto known = _passPrograms.find(pass); known != _passPrograms.end())
        return known->second;
    // The value of `Pass` is the row in `PASS_STAGES`, so a new pass needs its row at the same
    // place.
    const auto [vertex, fragment] = PASS_STAGES[static_cast<int>(pass)];
    return _passPrograms.try_emplace(pass, Program::Stage{EngineCode(vertex)}, Program::Stage{EngineCode(fragment)})
        .first->second;
}

void GpuCache::CompileEverything() {
    for (std::size_t pass = 0; pass < std::size(PASS_STAGES); ++pass)
        PassProgram(static_cast<Pass>(pass));
    MaterialProgram(Shader::Named(SUN_SHADOW_SHADER), {});

    for (const std::filesystem::path file : Content::Files("shaders")) {
        const std::string name = file.lexically_relative("shaders").replace_extension();
        // Engine code is no shader of its own; it is compiled as part of the passes and the
        // materials.
        if (name.starts_with(ENGINE_FOLDER))
            continue;
        // A shader whose content is at fault is logged, and the rest are still compiled.
        try {
            // The plain variant comes first. Only if it works is the one with all the options
            // tried, which reaches code behind the defines without telling the same fault twice.
            if (const Shader& shader = Shader::Named(name); MaterialProgram(shader, {}).Use())
                MaterialProgram(shader, {.localLights = 1, .spotLights = true, .cutByOpening = true, .sunken = true});
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

void GpuCache::Sweep() {
    // The keys are ids, not pointers, so an entry can outlast its object and still be asked about
    // it.
    const auto destroyed = [](const auto& entry) { return !Object::Resolve(entry.first); };
    std::erase_if(_meshes, destroyed);
    std::erase_if(_textures, destroyed);
}
