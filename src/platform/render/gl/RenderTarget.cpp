/*
 * Owns a framebuffer whose colour and depth-stencil live in textures when there are no samples,
 * and in multisampled renderbuffers otherwise. `_samples` makes that choice in `Attach` and again
 * in `CopyWholeTo`, so the two must agree. Copies go through `Blit`, or directly from image to
 * image where the context allows it. Construction, `Read` and the blits change the framebuffer
 * binding and do not restore it.
 */
#include "platform/render/gl/RenderTarget.h"

#include <GLES3/gl32.h>

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, _color, _sampledColor);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _depth, _sampledDepth);
    const GLfloat black[4] = {};
    // A scissor left on would limit the clear to its rectangle. Depth and stencil are not cleared
    // here.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, black);
}

RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& target, int width, int height, int samples) {
    // Any difference in size or samples replaces the target in place, so textures taken from the
    // old one are no longer valid.
    if (!target || target->_width != width || target->_height != height || target->_samples != samples)
        target.emplace(width, height, samples);
    return *target;
}

void RenderTarget::Attach(GLenum attachment, GLenum format, GLuint texture, GLuint renderbuffer) const {
    if (_samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        // This storage cannot be resized, hence a new target for each new size.
        glTexStorage2D(GL_TEXTURE_2D, 1, format, _width, _height);
        // Depth is read unfiltered, since OpenGL ES does not filter plain depth values.
        SetSampling(attachment == GL_COLOR_ATTACHMENT0, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void RenderTarget::CopyTo(const RenderTarget& other, GLbitfield buffers) const {
    Blit(other._framebuffer, buffers);
}

void RenderTarget::CopyToWindow() const {
    Blit(0, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyWholeTo(const RenderTarget& other) const {
    // One `kind` serves both ends of the copy, which is why the other target must be made alike.
    const GLenum kind = _samples > 0 ? GL_RENDERBUFFER : GL_TEXTURE_2D;
    const auto copy = [&](GLuint from, GLuint to) {
        glCopyImageSubData(from, kind, 0, 0, 0, 0, to, kind, 0, 0, 0, 0, _width, _height, 1);
    };
    copy(_samples > 0 ? _sampledColor : _color, other._samples > 0 ? other._sampledColor : other._color);
    copy(_samples > 0 ? _sampledDepth : _depth, other._samples > 0 ? other._sampledDepth : other._depth);
}

bool RenderTarget::CanCopyWhole() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 2);
}

void RenderTarget::Blit(GLuint framebuffer, GLbitfield buffers) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles are equal because a multisampled source cannot be scaled, and depth or
    // stencil may only be blitted with GL_NEAREST.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, buffers, GL_NEAREST);
}

Image RenderTarget::Read() const {
    Image image = Image::Blank(_width, _height);
    Bind();
    // Needs a target without samples, as OpenGL ES cannot read pixels from a multisampled
    // framebuffer.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // Alpha is bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4)
        image.bytes[alpha] = 255;
    return image;
}

void SetSampling(bool smooth, bool repeat) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}
