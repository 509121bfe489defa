#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// The glare of a lamp: a quad that faces the camera, and shows only as the camera looks into the lamp.
class LightHalo final : public Component {
public:
    Ref<SceneObject> quad; ///< Placed with its +z pointing into the lamp.
    float scale = 1;       ///< The quad's local scale.
    Color lightColor = Color::WHITE;
    bool isOn = true;
    bool fadeByDistance = false;
    float fadeCloserThanThis = 100; ///< Units from the camera within which the halo fades out.

    void SetOn(bool newOn) { isOn = newOn; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float AlphaSeenFrom(Vector3 eye) const;

    Ref<SceneObject> _holder; ///< Faces the way that the lamp shines, whichever way the quad is turned.
};
