#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

class Material;

/// An instant camera. It turns its +z to the nearest object tagged "photosubject", flashes, may stun it, and throws out
/// a photo.
class PolaroidCamera final : public Component {
public:
    enum class Mode {
        ScriptControlled, ///< By `DoTakePhoto` alone.
        PhotographerLoop, ///< On a timer, without aiming or stunning.
        PlayerControlled, ///< When it is thrown high. Going down the hole arms it again.
    };

    Mode _mode = Mode::ScriptControlled;
    bool canShoot = true;      ///< Cleared by every picture.
    float yShootThreshold = 3; ///< World height above which it takes a photo, once it has been below the ground.
    Vector2 photographerLoopShotTimeRange{2, 6}; ///< Seconds between pictures.
    int minCameraForPhotographerLoop = 0;        ///< The level's first shot, counted from 0, for the photographer loop.

    Ref<SceneObject> flashCone;   ///< Shown from the flash to the shot.
    Ref<SceneObject> flashSphere; ///< Glows at the shot.
    SpringFloat flashSpring;      ///< Fades the glow.
    float shootDelay = 0.4f;      ///< Seconds from the flash to the shot.
    bool canStun = false;
    float stunRange = 2; ///< Also of aiming.

    Ref<SceneObject> photoObj; ///< Hidden, and copied for each photo.
    bool createPhoto = true;
    int maxPhotoObjects = 50;   ///< Photos in the world at once; past it, a flash makes none.
    float photoDelay = 0.26f;   ///< Seconds from the shot to the photo.
    float photoLaunchForce = 1; ///< An impulse forwards, with one of 1 upwards.

    /// Whatever the mode, and armed or not.
    void DoTakePhoto() { StartRoutine(TakePhoto()); }
    bool GetCanShoot() const { return canShoot; }
    void SetScriptControlled() { _mode = Mode::ScriptControlled; }
    void SetPhotographerLoop() { _mode = Mode::PhotographerLoop; }
    void SetPlayerControlled() { _mode = Mode::PlayerControlled; }
    /// If it is within range and can be stunned.
    void StunObject(Ref<SceneObject> stunTarget) const;
    void CreatePhoto() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void UpdatePhotographerLoop();
    void UpdateThrown();
    bool IsInRange(Ref<SceneObject> subject) const;
    Routine TakePhoto();
    void Shoot(Ref<SceneObject> subject);

    Ref<Material> flashMat;
    float flashMatMaxAlpha = 1;
    int _currentPhotoObjects = 0;
    float photographerShotTimer = 0, photographerShotTimeMax = 0;
};
