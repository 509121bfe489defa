#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/audio/Sound.h"
#include "platform/scene/StateMachine.h"

#include <vector>

class ButtonToCam;
class GameCutscene;
class HookGun;
class QuadcopterBehavior;
class Stunnable;

/// The freeway's mini-boss: a police drone that arrives once enough cops hang on the balloon, then hovers between a
/// near place and a round of far ones, firing its hook. A flash stuns it; something tagged "polaroid" that reaches it
/// while it is still reeling breaks it. It flies by moving the target of its `QuadcopterBehavior`.
class QuadcopterBigBoy final : public Component {
public:
    enum class States { Idle, Entrance, Hovering, Stunned, Destroyed };

    /// Seconds of a stun after which a "polaroid" breaks it.
    static constexpr float DOUBLE_STUN_AFTER = 1.25f;

    Ref<SceneObject> _holder;         ///< Its looks, shown at the entrance.
    Ref<QuadcopterBehavior> _q;       ///< By default, this object's.
    float _qHoverMaxForceStart = 0;   ///< Taken from `_q`'s `hoverMaxForce` at start.
    float _qHoverMaxForceOnStun = 20; ///< The drone's hover force once a stun has sunk in.
    float _qStunEaseTime = 2;         ///< Seconds for a stun to sink in.
    float stunSpinSpeed = 10;         ///< Degrees a second.
    Quaternion _hoveringStartRot{};
    Ref<Stunnable> _stunnable; ///< By default, this object's. It must be of the `Timer` kind.
    Ref<HookGun> hookGun;
    int copsGrabBeforeEntrance = 3;
    int _currentCopsGrabbed = 0;
    Ref<SceneObject> idlePositionTarget, entrancePositionTarget;
    Ref<GameCutscene> entranceCutscene;
    Ref<SceneObject> hoveringPositionTarget;                  ///< The near place. A stun spins it.
    std::vector<Ref<SceneObject>> hoveringFarPositionTargets; ///< Visited in order.
    float _timeForFarTargets = 2;                             ///< Seconds at each far place.
    float _timeForNearTarget = 5;                             ///< Seconds at the near place.
    Ref<ButtonToCam> hoveringCam; ///< Its object's `TeleportHole` moves the hole after the entrance.
    Ref<ButtonToCam> stunnedCam;
    bool _destroyed = false;

    /// A cop has hung itself on the balloon.
    void OnCopGrabbed();
    /// A "polaroid" has reached it.
    void OnDoubleStunned();
    /// The motor's loop, started again if it has ended.
    Sound GetLoop();
    States GetState() const { return _fsm.Current().value_or(States::Idle); }

    void Idle_Enter();
    Routine Entrance_Enter();
    Routine Hovering_Enter();
    Routine Stunned_Enter();
    Routine Destroyed_Enter();

private:
    void OnStart() override;

    bool IsStunned() const;
    void StopSounds();

    StateMachine<States> _fsm{*this};
    Ref<SceneObject> _hoveringTargetEaser;
    SpringVector3 _hoveringTargetSpring{4, 1};
    Sound bigBoyLoop, _loop;
    bool _missingReported = false;
};
