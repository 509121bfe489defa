#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

/// The cup of a golf green. While the hole is under it the flag is up, and balls tagged "golfball" in it are win
/// objects.
class GolfHoleTrigger final : public Component {
public:
    Ref<SceneObject> flag;
    float flagMaxHeight = 0; ///< Local. It is lowered to where it was placed.
    float flagRaiseTime = 0; ///< Seconds.

    void ConvertGolfBall(const Collider& golfBall, bool convertActive) const;
    void Done();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause) override;

    /// Takes over from the flag's last move.
    Tween MoveFlagTo(float height) const;

    float _flagMinHeight = 0;
    bool _flagActivated = false;
};
