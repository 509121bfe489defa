/*
 * Ties an OpenGL name to the lifetime of a C++ object, so a GL context must be current both when
 * it is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

/// Owns one OpenGL name.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &_name); }
    ~GlObject() { release(1, &_name); }
    // A copy would release the same name twice. With these deleted there is no move either, so
    // holders must build the object in place.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
