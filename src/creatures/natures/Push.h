#pragma once

#include "creatures/Likes.h"
#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// A trigger on a creature's child that kicks liked things away along its -z. An `AIController` beside it gives the
/// likes.
class Push final : public Component {
public:
    CueName soundLaunch;
    float launchSpeed = 230; ///< A force, for one step.

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Likes _likesTags;
};
