/*
 * Holds other objects until a hard landing or a direct call breaks it, then lets them out among
 * debris and dust. `OnStart` stows the contents and notes their places, `OnUpdate` records the
 * crate's velocity, and `Break` passes that velocity on to what it releases. The `_broken` flag
 * lets one break through until `ResetBreak` clears it. `contents` and `_contentsPosition` are
 * matched by index.
 */
#include "props/breakables/Crate.h"

#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/effects/FakeShadow.h"
#include "props/breakables/CleanupAfterSpawn.h"

REGISTER_COMPONENT(Crate,
                   FIELDS(contents, hideContentsUntilBreak, preserveContentsPosition,
                          keepContentsInOriginalPositionEveryFrameHack, dispenseContents, contentsExplosionForce,
                          breakForce, canBreak, destroyAfterBreak, breakSound, invokeOnBreak, debris, numDebrisToSpawn,
                          breakParticles, particlesToEmit, playParticlesInstead, cleanupParticlesAfterUse),
                   OPERATIONS(Break, ResetBreak, SetCanBreak, SetDispenseContents));

namespace {

constexpr int PLACEMENT_TRIES = 50;
constexpr float CONTENTS_HOP_SPEED = 3;
constexpr float CONTENTS_SPIN = 2;
constexpr float DEBRIS_IMPULSE = 3;
constexpr int DEBRIS_TORQUE = 200;
constexpr float DUST_SECONDS = 2;

} // namespace

void Crate::OnStart() {
    for (const Ref<SceneObject> content : contents) {
        _contentsPosition.push_back(content->LocalPosition());
        Stow(*content);
    }
    // A debris object that stands in the scene is only the model for the copies, so it is hidden.
    if (debris && !debris->IsTemplate())
        debris->SetActive(false);
}

void Crate::Stow(SceneObject& content) const {
    if (hideContentsUntilBreak) {
        content.SetActive(false);
        return;
    }
    FallState& fallState = *content.Get<FallState>();
    fallState.Freeze();
    fallState.SetColliders(false);
}

void Crate::OnUpdate() {
    // Kept from the last update, as a landing can already have changed the body's own velocity
    // when `Break` runs.
    _lastVelocity = Get<Rigidbody>()->Velocity();
    if (!keepContentsInOriginalPositionEveryFrameHack)
        return;
    for (std::size_t i = 0; i < _contentsPosition.size(); ++i)
        if (contents[i])
            contents[i]->SetLocalPosition(_contentsPosition[i]);
}

void Crate::OnContactEnter(const Contact& contact) {
    // Only upward relative speed counts: with a `breakForce` of 10, a y of 12 breaks it, but 10 or
    // -12 does not.
    if (canBreak && contact.relativeVelocity.y > breakForce)
        Break();
}

void Crate::Break() {
    if (std::exchange(_broken, true))
        return;
    Audio::Play(breakSound);
    if (dispenseContents) {
        for (const Ref<SceneObject> content : contents)
            if (content)
                Release(*content);
        // With no places left, `OnUpdate` stops pinning the freed contents.
        _contentsPosition.clear();
    }
    for (int i = 0; debris && i < numDebrisToSpawn; ++i)
        SpawnDebris();
    if (breakParticles)
        PuffDust();

    // Listeners run while the crate is still active, before it is hidden or destroyed.
    invokeOnBreak.Invoke();
    ShowShadow(false);
    Owner().SetActive(false);
    if (destroyAfterBreak)
        Owner().Destroy();
}

// Undoes `Stow` and throws the content clear. Each content needs a `FallState`, even one that was
// merely hidden.
void Crate::Release(SceneObject& content) const {
    FallState& fallState = *content.Get<FallState>();
    fallState.ComeLoose();
    content.SetActive(true);
    if (!preserveContentsPosition)
        content.SetPosition(RandomPlaceInside());

    fallState.Unfreeze();
    fallState.SetColliders(true);

    Rigidbody& body = *fallState.GetRigidbody();
    // The crate's sideways motion carries over, but its fall becomes a hop: (4, -12, 0) turns into
    // (4, 3, 0).
    body.SetVelocity(WithY(_lastVelocity, CONTENTS_HOP_SPEED));
    // Needs the final position, as the push grows with distance: half a unit away, a force of 1
    // gives an impulse of 0.5.
    body.AddForce((content.Position() - Owner().Position()) * contentsExplosionForce, ForceMode::Impulse);
    const Vector3 axis = Random::OnUnitSphere();
    body.AddTorque(axis * Random::Range(0, CONTENTS_SPIN), ForceMode::Impulse);
}

void Crate::SpawnDebris() const {
    const Quaternion rotation = Random::Rotation();
    SceneObject& piece = World::Instantiate(debris, RandomPlaceInside(), rotation, debris->Parent());
    piece.SetActive(true);

    Rigidbody& body = *piece.Get<Rigidbody>();
    const Vector3 push = Random::OnUnitSphere() * DEBRIS_IMPULSE;
    // Turns downward pushes upward, so that pieces are not driven into the ground: (1, -2, 2)
    // becomes (1, 2, 2).
    body.AddForce(WithY(push, std::abs(push.y)), ForceMode::Impulse);
    const Vector3 axis = Random::OnUnitSphere();
    body.AddTorque(axis * static_cast<float>(Random::RangeInt(-DEBRIS_TORQUE, DEBRIS_TORQUE)));
}

// The radius is half the diagonal of the collider's bounds, so a size of 2 by 1 by 2 gives 1.5.
// Starting from a y of 0 makes the loop run at least once. If all 50 tries land at or below 0, the
// last one is returned anyway.
Vector3 Crate::RandomPlaceInside() const {
    const float radius = Length(Get<Collider>()->WorldBounds().Size()) / 2;
    Vector3 place{};
    for (int i = 0; i < PLACEMENT_TRIES && place.y <= 0; ++i)
        place = Owner().Position() + Random::InsideUnitSphere() * radius;
    return place;
}

void Crate::PuffDust() const {
    SceneObject& dust = breakParticles->Owner();
    // Detached so that hiding or destroying the crate does not cut the dust short.
    dust.SetParent(nullptr);
    dust.SetPose(Owner().Position(), {});
    if (cleanupParticlesAfterUse)
        dust.Add<CleanupAfterSpawn>().SelfDestruct(DUST_SECONDS);
    if (playParticlesInstead) {
        breakParticles->looping = false;
        breakParticles->Play();
    } else {
        breakParticles->Emit(particlesToEmit);
    }
}

void Crate::ShowShadow(bool show) const {
    if (const Ref<FallState> fallState = Get<FallState>(); fallState && fallState->GetFakeShadow())
        fallState->GetFakeShadow()->SetShadow(show);
}

void Crate::ResetBreak() {
    _broken = false;
    // The contents may be out already, and a second break must not release them again.
    dispenseContents = false;
    // With cleanup on, the dust removes itself after a break, so only dust that is kept is brought
    // back.
    if (breakParticles && !cleanupParticlesAfterUse) {
        breakParticles->Owner().SetParent(Owner());
        Extensions::Zero(breakParticles->Owner());
        breakParticles->Stop();
    }
    ShowShadow(true);
    Get<Rigidbody>()->SetVelocity(Vec3::ZERO);
}
