#pragma once

#include "platform/scene/Component.h"

#include <vector>

class FallState;
class ParticleSystem;
class Rigidbody;
class Rocket;
class SmokeTrail;

struct HoleParticles {
    Ref<ParticleSystem> heartParticles, heartEmitParticles, dirtParticles, waterParticles, smokeParticles,
        featherParticles;
    Ref<SmokeTrail> smokeTrail;
};

/// What the hole holds, and what swallowing does: reactions, the win count and growth. What can be thrown back out is
/// kept on a stack.
class HoleContents final : public Component {
public:
    bool preLaunchAbility = false;
    bool inLaunchSequence = false; ///< The bunnies are bursting out: what falls in counts, but is not kept.
    HoleParticles holeParticles;

    // Swallowing

    /// The object must have a `FallState`.
    void AddToHole(Ref<SceneObject> object);
    /// Swallows `combination` in place of the held `objects`.
    void Combine(const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> combination);
    /// Takes it off the stack and shrinks the hole, but neither throws it out nor changes the win count.
    void RemoveDirectlyFromContents(Ref<SceneObject> object);
    /// Only takes it off the stack, if it is there: for something that has left by itself.
    void LetGo(Ref<SceneObject> object);
    void Reset();

    bool Contains(Ref<SceneObject> object) const;
    int GetCount() const { return static_cast<int>(_contents.size()); }
    Ref<SceneObject> GetTopObject() const;

    // Launching

    /// Takes the top object off the stack and, with `launch`, throws it out; water goes first. With `bypass` the
    /// ability need not be unlocked. Returns whether an object left.
    bool Remove(bool launch, bool bypass);
    /// Throws out any swallowable, held or not.
    void LaunchObject(Ref<SceneObject> object);
    void LaunchDirtParticles();

    // States

    void SetWater(bool state);
    bool GetWater() const { return _water; }
    /// A temporary fire only burns for a rocket's countdown.
    void SetFire(bool state, bool isTemporary);
    bool GetFire() const { return _fire; }
    void SetMusic(bool state, Ref<SceneObject> instrument);

    // Gags

    Routine MakePopcorn(int count);
    Routine LaunchRocket(Ref<Rocket> rocket);
    Routine AddBunny(Ref<SceneObject> bunny);
    void PlayChickenEat();

private:
    void OnCreate() override;
    void OnStart() override;

    /// Lets the newcomer meet everything that is held. False if that used it up.
    bool SurvivesCombinations(SceneObject& newcomer);
    bool TestCombination(SceneObject& newcomer, SceneObject& held);
    void ReactToArrival(SceneObject& object);
    void WelcomeBunny();
    void ReactToDeparture(SceneObject& object);
    void Keep(SceneObject& object);
    bool Forget(Ref<SceneObject> object);
    bool CanLaunchNow() const;
    Routine LaunchRigidbody(Ref<Rigidbody> body);

    /// Undoes the growth that swallowing it gave.
    static void ShrinkFor(const FallState& leaving);

    std::vector<Ref<SceneObject>> _contents; ///< The top is last.
    bool _water = false;
    bool _fire = false;
    bool _temporaryFire = false;
    bool _addedBunnies = false;
};
