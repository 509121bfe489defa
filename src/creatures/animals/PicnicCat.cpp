/*
 * Each frame finds the nearest tagged object, eases the arm towards it or back home, and runs one
 * timer that both poses the shoulder and sets off the slap. Reach is measured from the starting
 * place, so prey cannot lead the arm away bit by bit.
 */
#include "creatures/animals/PicnicCat.h"

#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "creatures/animals/AntBehavior.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PicnicCat,
                   FIELDS(paw, shoulderJoint, likesTag, maxDist, lerpSpeed, shoulderMin, shoulderMax, slapTimerMax,
                          pawCurve, slapParticles),
                   OPERATIONS(Slap));

void PicnicCat::OnStart() {
    _startPos = Owner().Position();
    // Added to the prey's position, this puts the paw on the prey, not the arm's own origin.
    _pawOffset = _startPos - paw->Position();
}

void PicnicCat::OnUpdate() {
    const Ref<SceneObject> prey = Utils::FindClosestTransformWithTag(Owner(), likesTag);
    const bool inReach = prey && Distance(prey->Position(), _startPos) < maxDist;
    const Vector3 targetPos = inReach ? prey->Position() + _pawOffset : _startPos;
    Owner().SetPosition(Lerp(Owner().Position(), targetPos, lerpSpeed * Time::Delta()));

    // Unwinds twice as fast as it winds: half a second of winding is gone after a quarter. The
    // timer belongs to the arm, so a change of prey within reach keeps it.
    _slapTimer = Clamp(_slapTimer + (inReach ? 1.0f : -2.0f) * Time::Delta(), 0, slapTimerMax);
    if (inReach && _slapTimer >= slapTimerMax)
        Slap(*prey);
    PoseShoulder();
}

void PicnicCat::PoseShoulder() {
    const float windUp = pawCurve.Evaluate(InverseLerp(0, slapTimerMax, _slapTimer));
    Extensions::SetRotationZ(shoulderJoint, Lerp(shoulderMin, shoulderMax, windUp), true);
}

void PicnicCat::Slap(SceneObject& target) {
    _slapTimer = 0;
    Audio::Play("Pop");
    if (const Ref<AntBehavior> ant = target.Get<AntBehavior>())
        ant->OnSlap();
    slapParticles->Play();
}
