#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"
#include "platform/math/Random.h"
#include "platform/render/renderers/Renderer.h"

class Mesh;

/// Emits, moves and draws particles. It is their renderer too: `GetMaterial` and `color` tint them all.
/// A `Vector2` here is a range, from which each particle draws its own value; content may give one number.
/// `Play`, `Stop`, `Pause`, `Clear` and `Simulate` also reach the systems on the objects below.
class ParticleSystem final : public Renderer {
public:
    /// Where particles start and head. A cone opens along the object's +y, and a circle lies across it.
    enum class Shape { Cone, Sphere, Hemisphere, Circle, Box };

    // When
    float rate = 0;     ///< Particles a second while playing.
    int burst = 0;      ///< Particles at once, at the start of each cycle.
    float duration = 1; ///< Seconds in a cycle.
    bool looping = true;
    bool playOnEnable = true;
    bool prewarm = false; ///< Starts as if it had played for a lifetime already.
    bool unscaledTime = false;
    int maxParticles = 200; ///< Alive at once; a cycle makes no more past it.

    // Where
    Shape shape = Shape::Cone;
    float radius = 0;        ///< Of the shape that particles start from; 0 starts them all at its centre.
    float angle = 25;        ///< Degrees from a cone's axis to its side.
    Vector3 box{1, 1, 1};    ///< A box's size. Its particles head along +y.
    bool localSpace = false; ///< Particles move with the object.

    // Each particle. The object's scale multiplies sizes, speeds and the shape.
    Vector2 lifetime{1, 1};   ///< Seconds, from the least to the most; each particle picks between.
    Vector2 speed{2, 2};      ///< Units a second at the start, from the least to the most.
    Vector2 size{0.3f, 0.3f}; ///< Units across at the start, from the least to the most.
    Vector2 spin{};           ///< Degrees a second, either way round. A particle that spins starts at any angle.
    Color startColor = Color::WHITE;
    std::vector<Color> colors; ///< If given, each particle picks one to multiply `startColor`.
    Curve sizeOverLife{{0, 1}, {0.6f, 0.85f}, {1, 0}};
    Gradient colorOverLife;

    // Motion
    float gravity = 0; ///< As a share of the world's; below 0 they rise.
    float drag = 0;    ///< A rate per second.
    Vector3 wind{};    ///< A velocity added in world space.
    float wobble = 0;  ///< The speed of a side-to-side flutter.

    // Look
    Ref<Mesh> mesh;    ///< Drawn with "Lit" by default. Without one, a quad faces the camera, with "Particle".
    float stretch = 0; ///< Seconds of travel by which a particle is drawn longer.

    /// Begins a cycle, unless it is emitting already. It does nothing on an inactive object.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Pause();
    /// Removes the particles.
    void Clear();
    /// At once, from this system alone, playing or not.
    void Emit(int count);
    /// Moves on by `seconds` and stays paused, for an owner that keeps its own clock.
    void Simulate(float seconds);

    /// From `Play` until it is stopped or paused, or until the last particle of a single cycle has gone.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void SetRate(float particlesPerSecond) { rate = particlesPerSecond; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vector3 position, velocity;
        Vector3 axis; ///< Of its spin and its flutter.
        float angle, spin;
        float size;
        float age, lifetime;
        Color color;
    };
    enum class State { Stopped, Emitting, Finishing };

    void OnCreate() override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    Material& DefaultMaterial() const override;

    void Begin();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    Particle Spawn();
    Ray PickStart();
    Matrix4 Space() const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    State _state = State::Stopped;
    bool _paused = false;
    bool _burstDue = false;
    float _cycleTime = 0;
    float _owed = 0; ///< The part of a particle that the rate has earned so far.
};
