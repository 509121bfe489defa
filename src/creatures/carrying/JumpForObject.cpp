/*
 * Makes a grounded creature bark and leap, either along a rehearsed path or at the closest thing
 * it likes. OnUpdate tries the canned jump first and asks FindTarget only when that does not
 * apply. Both leaps go through TakeOffTowards, which must run before the push because it clears
 * the old velocity and turns the body. They share canJump as their gate, which CooldownJump opens
 * again.
 */
#include "creatures/carrying/JumpForObject.h"

#include "core/util/Utils.h"
#include "creatures/Behaviors.h"
#include "creatures/carrying/BuryObject.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"
#include "props/flight/HoverStabilizer.h"

REGISTER_COMPONENT(JumpForObject,
                   FIELDS(jumpSpeed, lungeSpeed, spinForce, maxLungeDist, cooldownMax, canJump, jumpDelay, likesTags,
                          cannedJumpDestination, cannedTarget),
                   OPERATIONS(PlayCannedJump, CooldownJump));

namespace {

constexpr float IN_LINE = 0.35f; ///< The cosine of about 70 degrees.
constexpr float CANNED_FLIGHT_TIME = 1;

} // namespace

void JumpForObject::OnUpdate() {
    const Ref<BuryObject> burier = Get<BuryObject>();
    if (!canJump || (burier && burier->IsHoldingObject()) || !Behaviors::IsGrounded(Owner()))
        return;
    if (TestForCannedJump())
        PlayCannedJump();
    else if (const Ref<SceneObject> target = FindTarget())
        StartRoutine(JumpForObj(target));
}

Ref<SceneObject> JumpForObject::FindTarget() const {
    // The order of the tags is the order of preference. Only the closest thing of each is tried:
    // if that is too far or too low, the next tag has its turn.
    for (const std::string& tag : likesTags) {
        const Ref<SceneObject> closest = Behaviors::FindClosestTarget(Owner(), tag);
        if (closest && Distance(closest->Position(), Owner().Position()) < maxLungeDist &&
            closest->Position().y > BELOW_GROUND_Y)
            return closest;
    }
    return nullptr;
}

bool JumpForObject::TestForCannedJump() const {
    if (!cannedTarget)
        return false;
    const Vector3 mark = cannedTarget->Position();
    // With the creature at x = 0, the target at 2 and the destination at 5, both directions agree
    // and the product is 1. A destination square to the approach gives 0 and fails.
    return Dot(Normalized(cannedJumpDestination->Position() - mark), Normalized(mark - Owner().Position())) > IN_LINE;
}

void JumpForObject::PlayCannedJump() {
    Log::Info("Playing Canned Jump");
    const Vector3 destination = cannedJumpDestination->Position();
    TakeOffTowards(destination);
    Get<Rigidbody>()->AddForce(Utils::CalculateForceToPosition(Owner().Position(), destination, CANNED_FLIGHT_TIME),
                               ForceMode::VelocityChange);
    StartRoutine(CooldownJump());
}

Routine JumpForObject::JumpForObj(Ref<SceneObject> target) {
    canJump = false;
    co_await Seconds(jumpDelay);
    if (target) {
        TakeOffTowards(target->Position());
        Get<Rigidbody>()->AddRelativeForce({0, jumpSpeed, lungeSpeed}, ForceMode::Impulse);
        Get<Rigidbody>()->AddRelativeTorque(Vec3::RIGHT * spinForce, ForceMode::Impulse);
    }
    // After the lunge the wait is one and a half times cooldownMax: at 2 seconds, the stabilizer
    // returns after 1 and canJump after 3.
    co_await Seconds(cooldownMax * 0.5f);
    Get<HoverStabilizer>()->SetEnabled(true);
    co_await CooldownJump();
}

void JumpForObject::TakeOffTowards(Vector3 point) {
    Audio::Play("Dog Bark");
    Get<HoverStabilizer>()->SetEnabled(false);
    Owner().LookAt(point);
    Get<Rigidbody>()->SetVelocity(Vec3::ZERO);
}

Routine JumpForObject::CooldownJump() {
    canJump = false;
    co_await Seconds(cooldownMax);
    canJump = true;
}
