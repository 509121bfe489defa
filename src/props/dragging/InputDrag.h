#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Camera;
class Draggable;
class Rigidbody;
struct Ray;

/// Lets the cursor pick up a `Draggable`, and pull it across the colliders on `dragPlaneMask`. A scene has at most one.
class InputDrag final : public Component {
public:
    Ref<Camera> cam; ///< By default, the main camera.
    LayerMask dragPlaneMask;
    float toVel = 30;    ///< These four are the pull's `Steering`.
    float maxVel = 50;   ///< Units a second.
    float gain = 5;      ///< Force for each unit a second of speed lacking.
    float maxForce = 60; ///< The largest force of the pull.

    /// Lets go, without telling what was held.
    void Clear();

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { Clear(); }

    Ray CursorRay() const;
    Ref<Draggable> DraggableUnderCursor() const;
    void TryGrab();
    void Drag();
    void Release();
    void DragSoundUpdate() const;

    Ref<Rigidbody> currentObj;
    float origDrag = 0;
    Vector3 targetPos{};
    bool onSurface = false;
    Sound dragSound;
    Ref<Rigidbody> dragSoundSource;
};
