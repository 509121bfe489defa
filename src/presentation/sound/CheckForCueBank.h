#pragma once

#include "platform/scene/Component.h"

/// Makes sure that there is one object named "CueBank". The cues themselves are always loaded and need none; it is a
/// home for sound objects that a group of scenes share.
class CheckForCueBank final : public Component {
public:
    Ref<SceneObject> cueBankTemplate;

private:
    void OnCreate() override;
};
