#pragma once

#include "hole/input/GamepadCursor.h"
#include "hole/input/PointerInput.h"
#include "hole/input/WorldButtonPresses.h"
#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <optional>
#include <vector>

class Camera;
class HoleContents;
class HoleMovement;
class HoleScale;
struct RayHit;
struct Touch;

/// Turns touches, the mouse or a gamepad into presses on world buttons, the hole's target and launches. There is one,
/// which outlives the scenes. A drag is relative: the hole moves as far as the finger does, and does not jump to it.
class HolePositionRaycast final : public Component {
public:
    using ControlScheme = ::ControlScheme;
    using TouchType = ::TouchType;
    enum class RaycastCameraType { Buttons, Gameplay };

    static constexpr float TAP_TOLERANCE = 150; ///< A touch that travels less, in pixels squared, is a tap.

    LayerMask layerMaskGround = LayerMask::Of(8);
    LayerMask layerMaskSky = LayerMask::Of(16); ///< The camera's walls.
    LayerMask layerMaskButton = LayerMask::Of(11);
    float gamepadCursorMoveSpeed = 3;         ///< Pixels per second at full stick, on a screen 600 pixels high.
    float gamepadInertiaCollectionSpeed = 10; ///< Per second.

    bool dragMode = false; ///< While set, the cursor keeps its normal shape.

    /// World buttons are hit through every `Buttons` camera, and last through the one `Gameplay` camera.
    void RegisterCamera(Ref<Camera> camera, RaycastCameraType type);
    void SetActiveCamera(Ref<Camera> camera);
    Ref<Camera> GetActiveCamera() const { return _activeCamera; }
    const std::vector<Ref<Camera>>& GetButtonCameras() const { return _buttonCameras; }

    void SetHoleControl(bool control) { _controlHole = control; }
    /// While set, drags do not steer: the hole has not opened yet.
    void ForcePrespawn(bool state) { _preSpawn = state; }
    void Reset() { _preSpawn = true; }
    void ChangeTargetHole(Ref<HoleMovement> movement, Ref<HoleContents> contents, Ref<HoleScale> scale,
                          bool isPreSpawn);
    /// Sends the hole to the ground under the ray.
    void OnHoleSnap(const Ray& ray);

    ControlScheme GetScheme() const { return _scheme; }
    TouchType GetLastTouchType() const { return _lastInput.type; }
    /// In pixels, as is `GetCursorPosition`.
    Vector3 GetLastTouchPosition() const { return _lastInput.touchPos; }
    Vector3 GetCursorPosition() const;
    /// With the gamepad, a button of the world that lies under the cursor's disc, off its centre, as the gameplay
    /// camera sees it. A press that meets no button at the centre takes that one. The interface's buttons are large,
    /// and the disc would steal a launch from them at the screen's edge, so they take the centre alone.
    std::optional<RayHit> ButtonUnderDisc(Vector3 cursor) const;
    /// 0..1 across the screen; its centre on a touch screen.
    Vector3 GetNormalizedCursorPosition() const;

    void SaveGamepadCursorPosition() { _gamepadCursor.Save(); }
    void RecallGamepadCursorPosition() { _gamepadCursor.Recall(); }
    void ResetGamepadCursorPosition() { _gamepadCursor.Center(); }
    /// A screen that opens puts the gamepad's cursor on its first button, through whichever camera films it.
    void FocusGamepadCursorOn(SceneObject& button);
    /// 0..4, as in the options.
    void SetGamepadSensitivity(int sensitivity) { _gamepadCursor.SetSensitivity(sensitivity); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetControlScheme();
    std::vector<InputData> ReadInputs();
    InputData ReadPointer();
    InputData ReadTouch(const Touch& touch);
    /// False if that ends this frame's input: a button took the press, or there is no camera to look through.
    bool OfferToButtons(const InputData& input, int index);
    void SteerByDrag(const InputData& input);
    void SteerByPointer(const InputData& input);
    void OnHoleStartControl(const Ray& ray);
    void OnHoleDrag(const Ray& ray);
    void TryLaunch();

    ControlScheme _scheme = ControlScheme::Mouse;
    Ref<Camera> _activeCamera;
    std::vector<Ref<Camera>> _buttonCameras;
    WorldButtonPresses _buttonPresses;
    GamepadCursor _gamepadCursor;
    InputData _lastInput;
    Vector2 _startVec{};    ///< Where the last touch began.
    Vector3 _touchOffset{}; ///< From the hole to the finger, in pixels, when the drag began.
    bool _preSpawn = true;
    bool _controlHole = true;
    bool _interfaceHasPress = false; ///< The press began on a menu, so the rest of it neither steers nor launches.
};
