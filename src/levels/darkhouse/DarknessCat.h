#pragma once

#include "levels/darkhouse/LightMask.h"
#include "platform/scene/Component.h"

#include <vector>

class FixedJoint;
class ParticleSystem;

/// The cat that haunts the dark house. It turns up at one spot after another; shining the flashlight on it at each
/// scares it on for good. Once scared everywhere, or once the blinds unlock, it waits at a last spot, and when the
/// blinds are open and the lit hole comes near it leaps for the ceiling bulb and brings it down.
class DarknessCat final : public Component {
public:
    struct CatSpot {
        Ref<SceneObject> spot;              ///< Where it sits.
        std::vector<Ref<SceneObject>> junk; ///< Loose things that a scare scatters.
        Ref<SceneObject> explosionPoint;    ///< They fly away from here.
        float explosionForce = 0;           ///< An impulse.
    };

    std::vector<CatSpot> catSpots;
    int index = -1;                                              ///< The spot it is at.
    std::vector<bool> scaredOnSpots;                             ///< One for each spot.
    bool isIdle = true;                                          ///< Sitting at its spot.
    float maxTimeBeforeNewSpot = 5, minTimeBeforeNewSpot = 1.5f; ///< Seconds before it turns up at a new spot.
    float nextSpotTimer = 0;                                     ///< Seconds until it settles at the spot.
    Ref<SceneObject> cat;
    float maxCatScareDist = 2; ///< From the hole.
    bool hidden = true;        ///< Not in play until the fridge comes on.
    Ref<SceneObject> mask;     ///< Knocked away as it leaps.
    LightMask maskMask;        ///< The flash of a scare.
    LightMask lightbulbMask;   ///< The bulb's glow once hit.
    bool isRevealed = false;   ///< Waiting at the last spot.
    Ref<SceneObject> revealSpot;
    Ref<SceneObject> lightbulb;   ///< Has a body.
    Ref<SceneObject> catPosition; ///< Where it hangs from the bulb.
    float scareTime = 1.2f;       ///< Seconds that the hole must stay near.
    float scareTimer = 0;         ///< Seconds that the hole has been near.
    Ref<ParticleSystem> sparkParticles;
    bool knockedOff = false;
    bool isAnimating = false; ///< A scare is flashing.

    void UnHide() { hidden = false; }
    void Reveal();
    void OnContact(bool lightOn);

private:
    void OnStart() override;
    void OnUpdate() override;

    void UpdateRevealed();
    void UpdateAtSpot();
    void FindNewSpot();
    void Settle();
    void ScatterJunk(const CatSpot& spot) const;
    bool AllSpotsScared() const;
    void Show(bool shown);
    void StartKnockOff();
    Routine ScareMaskRoutine(bool lastTime);
    Routine KnockOffRoutine();
    void LeapForBulb();
    Routine HangFromBulbRoutine();

    RoutineHandle _scare, _knockOff;
    Ref<FixedJoint> _hang; ///< The cat on the bulb.
};
