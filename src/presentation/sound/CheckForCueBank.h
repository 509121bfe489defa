#pragma once

#include "platform/scene/Component.h"

/// Makes sure that there is an object by the cue bank's name, "_CueBank", made from its own template where there is
/// none: a home for sound objects that a group of scenes share.
class CheckForCueBank final : public Component {
public:
    Ref<SceneObject> cueBankTemplate;

private:
    void OnCreate() override;
};
