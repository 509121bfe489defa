#pragma once

#include "platform/scene/Component.h"

/// Three stacked pieces of backdrop that rise together, and drop back when the middle one passes the back one's place.
class ScrollingBG final : public Component {
public:
    Ref<SceneObject> front, middle, back;
    float speed = 0; ///< Units a frame, not a second.

private:
    void OnStart() override;
    void OnUpdate() override;

    float _frontPos = 0, _middlePos = 0, _backPos = 0; ///< Heights at the start.
};
