#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>

/// A wipe for scene events to play: strips that run down the view like icing, or the screen fade.
class SceneTransition final : public Component {
public:
    enum class TransitionType { glaze, clouds, fade }; ///< `clouds` only takes time.

    static constexpr int numStrips = 10;
    static constexpr float stripWidth = 2;

    float glazeTime = 3, fadeTime = 1; ///< Seconds.
    float startY = 2, endY = -10;      ///< The strips' local heights at the two ends, before room is made for offsets.
    float maxOffset = 2;               ///< The most that one strip is ahead or behind.
    Ref<SceneObject> stripTemplate;    ///< "transitionStrip", unless given.
    Curve curve{{0, 0}, {1, 1}}, curveOut{{0, 0}, {1, 1}};

    void In(TransitionType transitionType, std::function<void()> onInFinish);
    void In(TransitionType transitionType) { In(transitionType, {}); }
    void Out();
    void ResetStrips();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Begin(bool in);
    void PlaceStrips(float height);

    TransitionType type = TransitionType::glaze;
    bool transitioning = false, goingIn = true;
    float t = 0;
    float time = 2;
    Ref<SceneObject> holder;
    std::array<Ref<SceneObject>, numStrips> strips;
    std::array<float, numStrips> offsets{};
    std::function<void()> onFinish;
};
