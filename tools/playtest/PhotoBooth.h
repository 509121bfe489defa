#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Shapes.h"
#include "platform/render/materials/Image.h"

#include <string>

class Camera;
class SceneObject;
class Session;

/// Pictures one model or template at a time on a plain floor, for contact sheets.
class PhotoBooth {
public:
    struct Subject {
        enum class Kind { Model, Template };

        Kind kind;
        std::string name;
    };

    explicit PhotoBooth(Session& session);

    /// A three-quarter view of the front, with a small one from behind, labelled with the name, size and triangle
    /// count.
    Image Photograph(const Subject& subject, int width, int height);

private:
    SceneObject& Stage(const Subject& subject);
    void Frame(const Bounds& bounds, bool flat, Rect share);

    Session& _session;
    Ref<Camera> _camera;
};
