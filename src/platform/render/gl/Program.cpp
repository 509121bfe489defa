/*
 * Joins the pieces of each shader stage into one source, compiles and links the two stages, and
 * turns a driver's message back into a content file and line. The constructor does all of this,
 * and `Use` reports whether it worked. The setters write to whichever program is current, so a
 * successful `Use` has to come before them. Uniform locations are asked for once and then
 * remembered.
 */
#include "platform/render/gl/Program.h"

#include "platform/base/Log.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int LONGEST_MESSAGE = 2048;

constexpr std::string_view PROLOGUE = "#version 300 es\nprecision highp float;\n";

int CountLines(std::string_view code) {
    return static_cast<int>(std::ranges::count(code, '\n'));
}

/// "file:line" of the first fault in a driver's message, which begins "0:LINE", "0(LINE" or "ERROR: 0:LINE".
std::string Locate(const char* message, const Program::Stage& stage) {
    int line = 0;
    std::sscanf(message + std::strcspn(message, "0"), "0%*[:(]%9d", &line);
    line -= CountLines(PROLOGUE);
    for (const Program::Piece& piece : stage) {
        // The extra one is the newline that `AttachStage` puts after each piece; the two must
        // agree or later pieces are reported wrongly.
        const int lines = CountLines(piece.code) + 1;
        if (line >= 1 && line <= lines)
            return fmt::format("content/{}:{}", piece.file, line);
        line -= lines;
    }
    // Reached when no number could be read, or when it lies outside the pieces, as in the
    // prologue.
    return fmt::format("content/{}:1", stage.back().file);
}

bool AttachStage(GLuint program, GLenum type, const Program::Stage& stage) {
    std::string source(PROLOGUE);
    for (const Program::Piece& piece : stage)
        source += piece.code + '\n';
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[LONGEST_MESSAGE] = "";
        glGetShaderInfoLog(shader, LONGEST_MESSAGE, nullptr, message);
        Log::Error("{}: {}", Locate(message, stage), static_cast<const char*>(message));
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    return compiled;
}

} // namespace

Program::Program(const Stage& vertex, const Stage& fragment) : _program(glCreateProgram()) {
    // A failed vertex stage leaves the fragment stage uncompiled, and either failure leaves
    // `_linked` false.
    if (!AttachStage(_program, GL_VERTEX_SHADER, vertex) || !AttachStage(_program, GL_FRAGMENT_SHADER, fragment))
        return;
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _linked = linked;
    if (!_linked) {
        char message[LONGEST_MESSAGE] = "";
        glGetProgramInfoLog(_program, LONGEST_MESSAGE, nullptr, message);
        Log::Error("content/{}:1: {}", fragment.back().file, static_cast<const char*>(message));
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
    // A uniform that the program lacks gets -1, which is remembered too; OpenGL ignores values set
    // there.
    return _locations.emplace_back(uniform, glGetUniformLocation(_program, uniform.Name().c_str())).second;
}
