/*
 * Keeps a plan in `_navAgent` for others to read: off while the creature is not afoot, and
 * otherwise aimed at a liked object in range. The destination is a copied position, so it follows
 * a moving object just as often as the search repeats.
 */
#include "creatures/movers/PathChase.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "creatures/Behaviors.h"
#include "creatures/movers/Chaser.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PathChase, FIELDS(likesTags, chaseTimerMax),
                   OPERATIONS(LookForObjectToChase, StartChase, StopChase));

void PathChase::OnUpdate() {
    if (!IsAfoot()) {
        _chaseTimer = chaseTimerMax;
        StopChase();
        return;
    }
    _chaseTimer -= Time::Delta();
    if (_chaseTimer > 0)
        _chaseTimer -= Time::Delta();
    else
        LookForObjectToChase();
}

bool PathChase::IsAfoot() const {
    // The velocity test rules out the start of a hop, when the ground is still within the ray's
    // reach.
    return Owner().Layer() != Layer::Fall && Owner().Position().y >= 0 && Get<Rigidbody>()->Velocity().y <= 0 &&
           Chaser::IsGrounded(Owner());
}

void PathChase::LookForObjectToChase() {
    for (const std::string& tag : likesTags) {
        const Ref<SceneObject> closest = Behaviors::FindClosestTarget(Owner(), tag);
        if (closest && Distance(closest->Position(), Owner().Position()) < Globals::chaseDist * 2)
            StartChase(*closest);
    }
}
