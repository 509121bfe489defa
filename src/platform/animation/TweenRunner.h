#pragma once

#include "platform/animation/RunningTween.h"
#include "platform/scene/Component.h"

/// Runs the tweens of its object, to which `Tween` adds it.
class TweenRunner final : public Component {
public:
    RunningTween& Start(RunningTween::Channel channel, RunningTween::Motion motion, Vector3 goal, float seconds);

    /// Every tween, or those of that name.
    void Stop(std::optional<std::string_view> name = std::nullopt);

    /// Ends the tweens to a whole new scale, and gives the scale that the latest was heading for.
    std::optional<Vector3> StopScaling();

private:
    void OnAnimate() override;
    void OnDestroy() override { Stop(); }
    void Advance(RunningTween& tween);

    std::vector<std::unique_ptr<RunningTween>> _tweens;
};
