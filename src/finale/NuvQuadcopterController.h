#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class QuadcopterBehavior;

/// The remote of a drone that the player flies. While it shows, the gamepad's stick is not a cursor.
class NuvQuadcopterController final : public Component {
public:
    bool uiActive = false;

    /// Takes the scene's `Direct` drone, and shows or hides its controls: the remote's children.
    void SetUI(bool active, bool animate);
    bool GetUIActive() const { return uiActive; }
    Ref<QuadcopterBehavior> GetQuadcopter() const { return _quadcopter; }

private:
    void OnStart() override;
    void FindQuadcopter();

    Ref<QuadcopterBehavior> _quadcopter;
    Sound _loop;
};
