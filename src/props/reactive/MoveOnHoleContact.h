#pragma once

#include "platform/scene/Component.h"

/// Hops into the hole, with no physics, as soon as a large enough one touches it.
class MoveOnHoleContact final : public Component {
public:
    float minHoleScale = 2; ///< The hole's scale from which its touch counts.

    /// Hops now, whatever the hole's size.
    void OnCollect();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Routine CollectRoutine();
    Routine Hop();
    Routine Sink();
    Routine HoleCollectRoutine();

    Vector3 _startPos{};
    bool _moving = false;
};
