#pragma once

#include "platform/scene/Component.h"

#include <string>

/// Sets the speed of one clip of the `Animation` beside it.
class AnimSetSpeed final : public Component {
public:
    std::string animName;
    float startSpeed = 1; ///< Times the clip's own pace.

    void SetSpeed(std::string_view clip, float speed);

private:
    void OnStart() override { SetSpeed(animName, startSpeed); }
};
