/*
 * Writes the GLSL that hands uniforms from the vertex stage to the fragment stage as flat
 * varyings. The constructor picks the uniforms, and `Add` extends both pieces of code for each
 * one, so that their declarations match.
 */
#include "platform/render/gl/UniformRelay.h"

#include "platform/render/gl/GlObject.h"
#include "platform/render/materials/Shader.h"

#include <fmt/core.h>

namespace {

constexpr const char* VIEW_UNIFORMS[] = {"uFogTarget", "uOpening", "uCameraPosition", "uCameraForward", "uViewport"};
constexpr const char* LIGHT_UNIFORMS[] = {"uLightPosition", "uLightAxis", "uLightColor"};
/// What is left of the renderer's 32 varyings when all of the engine's are in use.
constexpr int MOST_MATERIAL_UNIFORMS = 6;

} // namespace

UniformRelay::UniformRelay(const Shader& shader, int localLights) : vertexCode("#define RELAY_UNIFORMS") {
    for (const char* name : VIEW_UNIFORMS)
        Add("vec4", name);
    if (localLights > 0)
        for (const char* name : LIGHT_UNIFORMS)
            Add("vec4", name, localLights);

    // Textures take no room. Of eight other uniforms the first six are relayed, and the last two
    // are still read directly.
    int room = MOST_MATERIAL_UNIFORMS;
    for (const Shader::Uniform& uniform : shader.Uniforms())
        if (uniform.type != Shader::Uniform::Type::Texture && room-- > 0)
            Add(uniform.type == Shader::Uniform::Type::Float ? "float" : "vec4", uniform.id.Name());
}

void UniformRelay::Add(std::string_view type, std::string_view name, int arraySize) {
    const std::string size = arraySize > 0 ? fmt::format("[{}]", arraySize) : "";
    fragmentCode += fmt::format("flat in {0} relayed{1}{2};\n#define {1} relayed{1}\n", type, name, size);
    // Declarations go in front because the macro must stay the last, unfinished line, to which the
    // assignments below are added without a newline.
    vertexCode.insert(0, fmt::format("flat out {} relayed{}{};\n", type, name, size));
    if (arraySize == 0)
        vertexCode += fmt::format(" relayed{0} = {0};", name);
    // For two lights, `uLightColor` gets one assignment for [0] and one for [1].
    for (int i = 0; i < arraySize; ++i)
        vertexCode += fmt::format(" relayed{0}[{1}] = {0}[{1}];", name, i);
}

bool UniformRelay::IsWorthwhile() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name, as when no context is current, counts as not worthwhile.
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}
