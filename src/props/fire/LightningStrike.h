#pragma once

#include "platform/scene/Component.h"

#include <vector>

class LineRenderer;

/// An arc to the nearest object tagged "conductor", which gets an arc of its own in turn. Each strike refills the
/// conductor that it hits, so a chain lives as long as its first link.
class LightningStrike final : public Component {
public:
    bool oneTime = true; ///< Otherwise it starts over when its time is up.
    float lifetime = 1;  ///< Seconds.
    float maxDist = 4;   ///< The reach, squared.

    void RefillEnergy() { currentTime = lifetime; }
    Ref<SceneObject> GetTarget() const { return target; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> NearestConductor(bool includeSelf) const;
    void Strike(Ref<SceneObject> conductor);
    void DrawArc() const;

    float currentTime = 1;
    Ref<LineRenderer> line;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> _upstream; ///< Striking back at any of these would keep the chain alive for ever.
};
