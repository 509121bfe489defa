#pragma once

#include "core/buttons/Button.h"
#include "platform/scene/Layers.h"

#include <string>

class Camera;
class CameraPath;
class TeleportHole;

enum class CamMoveType { cut, ease, path };

/// One camera shot: where the camera goes, how it gets there, and what happens then. With a collider, the player can
/// press it too.
class ButtonToCam final : public Button {
public:
    Ref<Camera> cam; ///< A disabled camera that marks the pose and the lens.
    CamMoveType type = CamMoveType::ease;
    /// Seconds of an ease, and until the hole's teleport ends. For a follow or path shot, the rate at which the camera
    /// closes in; a path move also lasts this much longer than its flight.
    float easeSpeed = 3.5f;
    bool silentCameraMove = false;
    bool triggerOnSceneStart = false; ///< Plays itself one frame after it starts.
    EventList onPlay;                 ///< Runs once for each move here, and once more when `Do` began the move.

    /// For a follow shot: the layers whose colliders the camera stays out of. It comes in along its line from what it
    /// follows, to in front of the first in the way, and eases back out once that is clear.
    LayerMask keepOutOf;

    // A path shot
    Ref<CameraPath> camPath;
    float pathTime = 0;     ///< Seconds of the flight along `camPath`.
    float pathLookTime = 0; ///< Seconds until the camera's gaze arrives, at most `pathTime`.

    // A cut
    bool fadeIn = false;
    float fadeInTime = 2.5f;  ///< Seconds, with `fadeIn`.
    Ref<ButtonToCam> chainTo; ///< Moved on to at once.

    bool bringUpBackButton = false; ///< Points the scene's back label at `backButtonCam`.
    Ref<ButtonToCam> backButtonCam;

    Ref<SceneObject> actionReceiver;
    std::string action;    ///< An operation sent to the receiver, `actionDelay` seconds after `Do`.
    float actionDelay = 0; ///< Seconds.

    bool canBePressed = true; ///< While clear, `Do` only updates the labels.
    bool onlyPlayOnce = false;
    bool disableOnPlayOnce = false;

    bool overrideHoleSpeed = false;
    float holeSpeedOverride = 1; ///< With `overrideHoleSpeed`, times the hole's usual speed while this shot plays.

    /// Plays the shot. The director's index stays as it is.
    void Do() override;
    /// Sets or clears the level's override of the hole's speed.
    void OnCameraManagerMove();

    void SetTeleportHole(Ref<TeleportHole> teleport) { _currentTeleportHole = teleport; }
    /// The one that was set, else the one on this object, if any.
    Ref<TeleportHole> GetTeleportHole();

    /// Takes the camera on this object, if there is one.
    void EditorFindCamera();

private:
    void OnStart() override;

    void UpdateLabels();
    void Retire();
    Routine SceneStartRoutine();
    Routine ActionRoutine();

    Ref<TeleportHole> _currentTeleportHole;
    RoutineHandle _pendingAction;
};
