#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Material;
class ParticleSystem;

/// A bobbing cloud that keeps whatever swallowable is thrown into it. Once it holds enough, or when the camera reaches
/// its shot, it strikes with thunder and rain and leaves a puddle on the ground below for each thing it held: each
/// puddle gives its thing back once the hole has drunk it. Its first child is the cloud that is seen.
class Raincloud final : public Component {
public:
    static constexpr float RAY_LENGTH = 50; ///< How far below it looks for the ground.
    static constexpr float LEAVE_SPEED = 5; ///< Units a second, once it has gone away.

    float index = 0; ///< Seconds of bobbing.
    float originalY = 0;
    float amplitudeY = 0.25f;        ///< Units, of its bob at rest.
    float omegaY = 1;                ///< Radians a second, of its bob at rest.
    Ref<SceneObject> cloudTransform; ///< Its first child.
    float shakeOmega = 70;           ///< Radians a second, just after a strike.
    float shakeAmplitude = 0.5f;     ///< Units, just after a strike. It flashes until the bob is back to rest.
    float currentOmega = 0, currentAmplitude = 0;
    Ref<ParticleSystem> waterParticles;
    Ref<SceneObject> lightning; ///< Its renderers flicker during a strike.
    bool raining = false;
    std::vector<Ref<SceneObject>> contents;
    LayerMask groundMask = LayerMask::All(); ///< What the puddles may lie on.
    Ref<SceneObject> puddle;                 ///< A template with a water volume.
    Color saturatedColor = Color::GREY;      ///< When full.
    Color startColor = Color::WHITE;
    int contentsBeforeRain = 2; ///< It strikes once it holds this many.
    int goAwayOnCamera = 0;     ///< The shot on which it strikes and leaves for good; 0 for never.
    bool goneAway = false;
    float offset = 3; ///< How far the puddles scatter.

    void Strike();
    void CreatePuddle();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Bob();
    void Settle();
    void Flicker() const;
    void GoAway();
    Vector3 Scattered(Vector3 point) const;
    /// Where the ground is too far below for a puddle, the things themselves fall.
    void Drop(SceneObject& thing, Vector3 at) const;

    Ref<Material> _cloudMaterial;
};
