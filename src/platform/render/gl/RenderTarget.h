#pragma once

#include "platform/render/gl/GlObject.h"
#include "platform/render/materials/Image.h"

#include <optional>

/// Something to draw into, with colour, depth and stencil. Only one without samples can be read by shaders.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    /// Makes the target anew unless it is like this already.
    static RenderTarget& Ensure(std::optional<RenderTarget>& target, int width, int height, int samples = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }
    GLuint ColorTexture() const { return _color; }
    GLuint DepthTexture() const { return _depth; }

    void Bind() const;
    /// To a target of the same size, with no samples or as many as this.
    void CopyTo(const RenderTarget& other, GLbitfield buffers) const;
    void CopyToWindow() const;
    /// Colour, depth and stencil, to a target made alike. Needs `CanCopyWhole`.
    void CopyWholeTo(const RenderTarget& other) const;
    /// For the current context: OpenGL ES 3.2 copies images, multisampled ones too, where 3.0 can only blit them.
    static bool CanCopyWhole();
    /// Opaque, as the screen shows it.
    Image Read() const;

private:
    void Blit(GLuint framebuffer, GLbitfield buffers) const;
    void Attach(GLenum attachment, GLenum format, GLuint texture, GLuint renderbuffer) const;

    int _width, _height, _samples;
    GlFramebuffer _framebuffer;
    GlTexture _color, _depth;
    GlRenderbuffer _sampledColor, _sampledDepth;
};

/// For the texture that is bound.
void SetSampling(bool smooth, bool repeat);
