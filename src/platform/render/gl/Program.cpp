#include "platform/render/gl/Program.h"

#include "platform/base/Log.h"

namespace {

constexpr int LONGEST_MESSAGE = 2048;

bool AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[LONGEST_MESSAGE] = "";
        glGetShaderInfoLog(shader, LONGEST_MESSAGE, nullptr, message);
        Log::Error("{}: {}", name, static_cast<const char*>(message));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return compiled;
}

} // namespace

Program::Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource)
    : _program(glCreateProgram()) {
    if (!AttachStage(_program, GL_VERTEX_SHADER, name, vertexSource) ||
        !AttachStage(_program, GL_FRAGMENT_SHADER, name, fragmentSource))
        return;
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _linked = linked;
    if (!_linked) {
        char message[LONGEST_MESSAGE] = "";
        glGetProgramInfoLog(_program, LONGEST_MESSAGE, nullptr, message);
        Log::Error("{}: {}", name, static_cast<const char*>(message));
    }
}

Program::~Program() {
    glDeleteProgram(_program);
}

bool Program::Use() const {
    if (_linked)
        glUseProgram(_program);
    return _linked;
}

void Program::Set(PropertyId uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(PropertyId uniform, Vector4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(PropertyId uniform, Color value) {
    Set(uniform, Vector4(value.r, value.g, value.b, value.a));
}

void Program::SetTexture(PropertyId uniform, int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(Location(uniform), unit);
}

GLint Program::Location(PropertyId uniform) {
    for (const auto& [id, location] : _locations)
        if (id == uniform)
            return location;
    return _locations.emplace_back(uniform, glGetUniformLocation(_program, uniform.Name().c_str())).second;
}
