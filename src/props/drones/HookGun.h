#pragma once

#include "platform/scene/StateMachine.h"

class FallState;
class FixedJoint;
class ParticleSystem;
class SimpleRope;
class SpringJoint;

/// A grappling gun. From `Init` until it breaks, it locks its hook home, fires it at a target and reels it back in.
class HookGun final : public Component {
public:
    enum class States { Aim, Shoot, Reel, Break };

    Ref<SpringJoint> spring; ///< Between the gun and the hook: its reach is the rope's.
    Ref<FallState> hook;
    Ref<SceneObject> hookAttachPosition;
    Ref<SceneObject> currentShotTarget;
    Ref<ParticleSystem> shotParticles;
    Ref<SimpleRope> rope;

    void Init() { fsm.ChangeState(States::Aim); }
    /// A stunned gun finishes its round, and then holds its fire.
    void SetStunned(bool stunned) { _stunned = stunned; }
    void OnBreak() { fsm.ChangeState(States::Break, StateChange::Overwrite); }

    Routine Aim_Enter();
    Routine Shoot_Enter();
    Routine Reel_Enter();
    void Break_Enter();

private:
    void OnStart() override;
    Routine PullHookHome();
    void UnlockHook();

    StateMachine<States> fsm{*this};
    Ref<FixedJoint> hookJoint;
    bool _stunned = false;
};
