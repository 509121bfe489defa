#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A shaker or jug that tips into the hole when that is under it: one helping for each visit.
class SoupTrigger final : public Component {
public:
    enum class SoupTriggerType { salt, pepper, broth, bad };

    SoupTriggerType type = SoupTriggerType::salt;
    Ref<ParticleSystem> particles;            ///< Optional: what it pours.
    Ref<ParticleSystem> hasContentsParticles; ///< Optional: play while it is full.
    Ref<SceneObject> objToTip;
    float rotateAmount = 0; ///< Degrees about x.
    SpringVector3 rotSpring;
    float resetTime = 0.2f; ///< Seconds that it stays tipped after the hole has left.
    bool hasContents = true;
    bool limitedContents = false;  ///< Starts empty, and pours once for each refill.
    bool dontFillHole = false;     ///< What it pours does not reach the soup.
    Ref<SceneObject> contentsMesh; ///< Optional. Its pivot is at its bottom, and its scale is 1.
    bool spawnCockroach = true;    ///< Tipping it brings one out, if there is broth in the hole.
    CueName pourLoop;

    void SetContents(bool state);
    void Dump();
    /// Keeps it tipped for another `resetTime`.
    void ResetTimer() { _resetTimer = resetTime; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    void Pour();
    void Reset();
    void ShowContents(bool state);

    Vector3 _startRot{};
    float _resetTimer = 0;
    bool _dumping = false;
    RoutineHandle _contentsEase;
};
