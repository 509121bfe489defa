#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class ParticleSystem;

/// Something that gets stuck in the hole's mouth until creatures have bitten enough off it. Each bites once.
class EatStuckObject final : public Component {
public:
    std::string biterTag;
    int pieces = 2;                             ///< Bites that free it.
    std::vector<Ref<SceneObject>> pieceObjects; ///< Swallowables, in the order in which they come off.
    Ref<ParticleSystem> biteParticles;
    std::string blockThisBiter; ///< A creature of this name may not bite.

    void SetBlockThisBiter(std::string name) { blockThisBiter = std::move(name); }
    void OnEatPiece(Ref<SceneObject> biter);
    void OnEaten();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void BreakOff(SceneObject& piece) const;

    std::vector<Ref<SceneObject>> _biters;
};
