/*
 * Picks the target for `Chaser` by walking the liked tags in order and taking the first whose
 * closest object qualifies, so distance does not rank one tag against another. The choice is made
 * anew at each check, and a new tag or a cleared override counts from the next one.
 */
#include "creatures/movers/Chase.h"

#include "core/Globals.h"
#include "creatures/Behaviors.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Chase, BASE(Chaser), FIELDS(likesTags, chaseDistMultiplier, dropEverythingAndChase, yRotOffset),
                   OPERATIONS(DropEverythingAndChase, ResumeNormalActivity, AddLikesTag));

void Chase::ResumeNormalActivity() {
    Log::Info("{} resuming normal activity", Owner().Name());
    dropEverythingAndChase = nullptr;
}

void Chase::AddLikesTag(std::string tag) {
    if (std::ranges::find(likesTags, tag) == likesTags.end())
        likesTags.push_back(std::move(tag));
}

Ref<SceneObject> Chase::ChooseTarget() const {
    for (const std::string& tag : likesTags) {
        const Ref<SceneObject> closest = Behaviors::FindClosestTarget(Owner(), tag);
        if (!closest)
            continue;
        // Tested before range and ground, so this target also passes in mid-air. An earlier tag
        // that qualifies still wins.
        if (closest == dropEverythingAndChase) {
            Log::Info("{} dropping everything and chasing {}", Owner().Name(), closest->Name());
            return closest;
        }
        const float distance = Distance(closest->Position(), Owner().Position());
        if (distance < Globals::chaseDist * chaseDistMultiplier && IsGrounded(Owner()))
            return closest;
    }
    return nullptr;
}
