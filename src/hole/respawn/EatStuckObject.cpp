/*
 * Lets tagged objects bite pieces off an object stuck in the hole, until enough bites free it. The
 * list of biters does two jobs: it stops a biter from counting twice on contact, and its length
 * picks the next piece.
 */
#include "hole/respawn/EatStuckObject.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "hole/FallState.h"
#include "hole/HoleTriggerTop.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(EatStuckObject, FIELDS(biterTag, pieces, pieceObjects, biteParticles, blockThisBiter),
                   OPERATIONS(SetBlockThisBiter, OnEatPiece, OnEaten));

void EatStuckObject::OnUpdate() {
    for (const Ref<Collider> collider : Owner().GetAll<Collider>())
        if (collider->isTrigger)
            collider->SetEnabled(true);
}

void EatStuckObject::OnTriggerEnter(Collider& other) {
    SceneObject& biter = other.Owner();
    const bool hasBitten = std::ranges::find(_biters, Ref(biter)) != _biters.end();
    if (biter.HasTag(biterTag) && !hasBitten && biter.Name() != blockThisBiter)
        OnEatPiece(biter);
}

void EatStuckObject::OnEatPiece(Ref<SceneObject> biter) {
    // After two bites, the third takes pieceObjects[2], and an empty slot still counts as a bite.
    // `pieces` must not exceed the number of slots, or bites alone never free the object.
    if (_biters.size() >= pieceObjects.size())
        return;
    if (const Ref<SceneObject> piece = pieceObjects[_biters.size()])
        BreakOff(*piece);
    Log::Info("Bit!");
    _biters.push_back(biter);
    if (std::ssize(_biters) >= pieces)
        OnEaten();
}

void EatStuckObject::BreakOff(SceneObject& piece) const {
    // The piece needs a Collider, a FallState and a Rigidbody of its own. It leaves its parent
    // before the parent's colliders are updated.
    piece.SetParent(nullptr);
    Collider& collider = *piece.Get<Collider>();
    collider.isTrigger = false;
    collider.SetEnabled(true);

    FallState& fallState = *piece.Get<FallState>();
    fallState.SetEnabled(true);
    fallState.SetOriginalLayer(Layer::Default);
    Get<FallState>()->UpdateColliders();

    Rigidbody& body = *piece.Get<Rigidbody>();
    body.isKinematic = false;
    // A piece 2 units out along x gets an impulse of (-2, 5, 0).
    body.AddForce(Vec3::UP * 5.0f - (piece.Position() - Owner().Position()), ForceMode::Impulse);
    Audio::Play("Bite");
    if (biteParticles)
        biteParticles->Play();
}

void EatStuckObject::OnEaten() {
    Log::Info("Eaten!");
    FallState& fallState = *Get<FallState>();
    // Bites that come after the release end here, since stickInHole is already false.
    if (!fallState.stickInHole || RM::holeTriggerTop->objStuckInHole != Owner())
        return;
    fallState.stickInHole = false;
    RM::holeTriggerTop->OnStuckObjectReleased();
    Get<Rigidbody>()->AddForce(Vec3::DOWN * 2.0f, ForceMode::Impulse);
}
