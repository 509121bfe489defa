#include "platform/render/materials/Shader.h"

#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/render/materials/Texture.h"

#include <sstream>

namespace {

struct Shaders {
    std::map<std::string, Shader, std::less<>> byName;
};

/// The words and numbers of a declaration, without its punctuation or comment.
std::istringstream Words(std::string line) {
    // Everything from the semicolon on is dropped, so `uniform vec4 _B = vec4(0, 0, 0, 1); // x`
    // leaves the words uniform, vec4, _B, vec4 and the four numbers.
    line = line.substr(0, line.find(';'));
    std::ranges::replace_if(
        line, [](char c) { return std::string_view("=(),").find(c) != std::string_view::npos; }, ' ');
    return std::istringstream(line);
}

} // namespace

// A shader joins the map only once it has parsed, so one that throws is not kept. Elements of a
// `std::map` stay in place as others are added, so a reference remains good while its entry
// exists.
Shader& Shader::Named(std::string_view name) {
    auto& shaders = PerRun<Shaders>().byName;
    if (const auto known = shaders.find(name); known != shaders.end())
        return known->second;
    Shader shader;
    shader._name = name;
    shader.Parse(Content::ReadFile(PathOf(name)));
    return shaders.emplace(name, std::move(shader)).first->second;
}

std::string Shader::PathOf(std::string_view name) {
    return fmt::format("shaders/{}.glsl", name);
}

// Every line leaves at least a blank one in both stages, so that the driver's messages give the file's line numbers.
void Shader::Parse(const std::string& text) {
    // These come before the lines are read, so that a declaration in the file can override them.
    _defaults.SetColor(Color::WHITE);
    _defaults.SetFloat("_Alpha", 1);

    std::istringstream lines(text);
    std::string* stage = &_fragmentCode;
    bool movesVertices = false;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with("#pragma vertex")) {
            stage = &_vertexCode;
            movesVertices = true;
        } else if (line.starts_with("#pragma fragment")) {
            stage = &_fragmentCode;
        } else if (!line.starts_with("uniform ")) {
            *stage += line;
        } else if (!Declare(line)) {
            throw ContentError(
                fmt::format("content/{}:{}: expected 'uniform float _A = 0;', 'uniform vec4 _B = vec4(0, 0, 0, "
                            "0);' or 'uniform sampler2D _C;'",
                            PathOf(_name), number));
        }
        _vertexCode += '\n';
        _fragmentCode += '\n';
    }
    // Without a vertex section this string holds nothing but line breaks; clearing it makes
    // `empty` tell whether the shader has vertex code of its own.
    if (!movesVertices)
        _vertexCode.clear();
}

bool Shader::Declare(const std::string& line) {
    std::istringstream words = Words(line);
    std::string keyword, type, name, constructor;
    words >> keyword >> type >> name;
    Vector4 value(0);
    Uniform::Type kind = Uniform::Type::Float;
    if (type == "sampler2D") {
        kind = Uniform::Type::Texture;
        // A texture's default is its tiling: scale 1 and offset 0, which reaches the shader
        // through the extra `_Tiling` uniform.
        value = {1, 1, 0, 0};
        _declarations += fmt::format("uniform vec4 {}_Tiling;\n", name);
    } else if (type == "vec4") {
        kind = Uniform::Type::Vector;
        // Missing numbers repeat the first, as in GLSL's `vec4(0.5)`, which gives 0.5 four times.
        // Without a constructor the value stays zero.
        if (words >> constructor)
            for (int i = 0; i < 4; ++i)
                if (!(words >> value[i]))
                    value[i] = value.x;
    } else if (type == "float") {
        words >> value.x;
    } else {
        return false;
    }
    if (!name.starts_with('_'))
        return false;
    _defaults.SetVector(name, value);
    // These two come with each instance, so a declaration only gives their default.
    if (name != "_Color" && name != "_Alpha") {
        _uniforms.push_back({name, kind, name + "_Tiling"});
        _declarations += fmt::format("uniform {} {};\n", type, name);
    }
    return true;
}
