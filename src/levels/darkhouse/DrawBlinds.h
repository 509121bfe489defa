#pragma once

#include "levels/darkhouse/LightMask.h"
#include "platform/scene/Component.h"

#include <vector>

class Drawstring;

/// The window blinds of the dark house. Their cord hangs lower as the hole grows; past a size it can be pulled, and
/// pulling it lets the daylight in and brings the last battery.
class DrawBlinds final : public Component {
public:
    Ref<Drawstring> drawstring;
    LightMask lightShaftMask, blindsHintMask;
    std::vector<Ref<SceneObject>> lightShaft; ///< Shown from the start, lit once open.
    bool isOpen = false;
    Ref<SceneObject> blindsHintTransform;
    float hintDist = 2; ///< The hint glows while the hole is this near.
    bool unlocked = false;
    float holeSizeBeforeRelease = 1.1f; ///< The hole's size past which the cord can be pulled.
    EventList onOpen;                   ///< What the scene shows of the blinds going up.

    bool GetOpen() const { return isOpen; }
    void TurnOffLight() { lightShaftMask.Set(false); }
    /// Kept for the scenes that call it: the lock follows the hole's size alone.
    void SetLock(bool /*locked*/) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    void LetOutCord() const;
    void Unlock();
    void UpdateHint();
    void WatchCord();
    void Open();
};
