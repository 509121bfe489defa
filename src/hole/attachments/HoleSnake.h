#pragma once

#include "core/Layer.h"
#include "platform/scene/Component.h"

#include <vector>

class ConfigurableJoint;
class HoleSnakeRattle;

/// A chain of jointed bodies that rides along with the hole and rears up out of it. The hole is small meanwhile.
class HoleSnake final : public Component {
public:
    Ref<SceneObject> snakeHolder;               ///< The visible snake.
    std::vector<Ref<ConfigurableJoint>> joints; ///< From the base outwards.
    float jointTolerance = 0.5f;                ///< A link stretched by more than this is pulled back.
    Ref<SceneObject> snakeBaseJoint;            ///< The body that the chain hangs on.
    Vector3 holePositionOffset{};               ///< Of the base, while the snake is out.
    Vector3 hiddenHolePositionOffset{};         ///< Of the base, while the snake is hidden.
    float snakeTransitionTime = 1.2f;           ///< Seconds.
    float delayBeforeSnake = 0;                 ///< Seconds.
    bool startOn = false;
    bool triggerSnakeDangerLevel = true;       ///< Its first rise alarms the ranger...
    float triggerSnakeDangerLevelRatio = 0.6f; ///< ...this far through.
    float holeShrinkScale = 1;                 ///< Twice the hole's size while the snake is out.
    Ref<SceneObject> changeCollisionLayer;     ///< On `snakeCollisionLayer` until the snake has come and gone.
    int snakeCollisionLayer = 0;               ///< A layer's number, as in content/layers.yaml.
    int risenLayer = Layer::Fall; ///< The links' layer while it is out. NoCollision for one that knocks nothing over.
    Ref<HoleSnakeRattle> snakeRattle;
    float vel = 10; ///< How strongly the chain is carried along with the hole.

    void SetSnakeHole(bool on);
    /// Out, or on its way out or in.
    bool IsOn() const { return _isOn; }
    /// Lines the chain up above its first link.
    void ForceClamp();
    void SetJointsLayer(int layer);
    void SetCollisionLayer(int layer);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Routine SnakeMoveRoutine(bool on);
    /// For a chain that was left behind, whose joints would whip it across the level.
    void StandOnBase();
    void AlarmRangerOnce();

    Vector3 _currentHoleOffset{};
    float _jointDist = 0;
    bool _isOn = false;
    bool _hasTriggeredSnakeDangerLevel = false;
    RoutineHandle _transition;
};
