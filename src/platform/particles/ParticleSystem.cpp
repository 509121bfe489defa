/*
 * Emits, moves and draws particles for one component. Begin starts a cycle, OnAnimate passes the
 * frame's time to Advance, and that moves the living particles, emits those due and notices when a
 * finished effect has died out. Submit then turns each particle into a placement of one shared
 * mesh. Particles are stored in world space or, with localSpace, in the object's own, and Space
 * gives the matrix that brings either to the world. Play, Stop, Pause, Clear and Simulate also
 * reach the systems on objects below.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/PerRun.h"
#include "platform/render/DrawList.h"
#include "platform/render/StandardMeshes.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ParticleSystem, BASE(Renderer),
                   FIELDS(rate, burst, duration, looping, playOnEnable, prewarm, unscaledTime, maxParticles, shape,
                          radius, angle, box, localSpace, lifetime, speed, size, spin, startColor, colors, sizeOverLife,
                          colorOverLife, gravity, drag, wind, wobble, mesh, stretch),
                   OPERATIONS(Play, Stop, Pause, Clear, Emit, SetRate));

namespace {

constexpr float WORLD_GRAVITY = 9.81f;
// Seconds. The limit keeps a very long lifetime from stalling the start.
constexpr float PREWARM_STEP = 0.05f, LONGEST_PREWARM = 30;
constexpr float FLUTTER_RATE = 4; ///< Radians a second.

/// Visits the system, then those on the objects below it.
template <class Visit>
void ForEachSystem(ParticleSystem& top, Visit visit) {
    visit(top);
    for (const Ref<SceneObject> child : top.Owner().Children())
        for (const Ref<ParticleSystem> system : child->GetAllInChildren<ParticleSystem>(Search::All))
            visit(*system);
}

// One number for an uneven scale: (1, 2, 3) gives 2, and a mirrored axis counts as positive.
float MeanScale(const SceneObject& object) {
    return Dot(glm::abs(object.WorldScale()), Vec3::ONE) / 3;
}

} // namespace

// Each system draws once from the game's generator, so tuning an effect never changes how a run plays out.
void ParticleSystem::OnCreate() {
    _random = RandomGenerator(Random::RangeInt(0, std::numeric_limits<int>::max()));
}

// Starts this system alone, unlike Play.
void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnAnimate() {
    // A stopped system still advances while it has particles, so they live out their time.
    if (!_paused && (_state != State::Stopped || !_particles.empty()))
        Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _state = State::Stopped;
    _paused = false;
}

void ParticleSystem::Play() {
    ForEachSystem(*this, [](ParticleSystem& system) { system.Begin(); });
}

// Ends emission but keeps the living particles, and lifts a pause so that they can age and go.
void ParticleSystem::Stop() {
    ForEachSystem(*this, [](ParticleSystem& system) {
        system._state = State::Stopped;
        system._paused = false;
    });
}

void ParticleSystem::Pause() {
    ForEachSystem(*this, [](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*this, [](ParticleSystem& system) { system._particles.clear(); });
}

// Pauses each system so that OnAnimate adds no time of its own; they stay paused until Play or
// Stop. The whole time is taken as a single step.
void ParticleSystem::Simulate(float seconds) {
    ForEachSystem(*this, [&](ParticleSystem& system) {
        system._paused = true;
        system.Advance(seconds);
    });
}

// Works in any state, even when stopped. Particles beyond maxParticles are dropped, not postponed.
void ParticleSystem::Emit(int count) {
    if (!IsRunning() || !IsFinite(Owner().Position()))
        return;
    for (; count > 0 && ParticleCount() < maxParticles; --count)
        _particles.push_back(Spawn());
}

bool ParticleSystem::IsPlaying() const {
    return _state != State::Stopped && !_paused;
}

void ParticleSystem::Begin() {
    _paused = false;
    // A system that is already emitting only loses its pause: its cycle goes on and its burst is
    // not repeated.
    if (!IsRunning() || _state == State::Emitting)
        return;
    _state = State::Emitting;
    _cycleTime = _owed = 0;
    _burstDue = true;
    // Runs the effect ahead by its longest lifetime, so that it appears in full flow: a lifetime.y
    // of 2 takes about 40 steps.
    if (prewarm && looping)
        for (float warmed = 0; warmed < std::min(lifetime.y, LONGEST_PREWARM); warmed += PREWARM_STEP)
            Advance(PREWARM_STEP);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0)
        return;
    // Moving comes before emitting, so new particles are first seen at age 0 in their starting
    // place.
    Move(seconds);
    if (_state == State::Emitting)
        EmitDue(seconds);
    if (_state == State::Finishing && _particles.empty())
        _state = State::Stopped;
}

void ParticleSystem::Move(float seconds) {
    // Gravity and wind are given in world directions, so particles kept in the object's space need
    // them turned.
    const auto inSpace = [&](Vector3 world) { return localSpace ? Owner().InverseTransformDirection(world) : world; };
    const Vector3 fall = inSpace(Vec3::DOWN * (gravity * WORLD_GRAVITY * seconds));
    const Vector3 drift = inSpace(wind);
    // Exponential decay makes drag independent of the frame rate: two steps of 0.05 keep as much
    // as one of 0.1.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        // Wind shifts the position without entering the velocity, so drag does not wear it down
        // and stretch does not show it.
        particle.position += (particle.velocity + drift) * seconds;
        if (wobble != 0) {
            // The random axis also offsets the phase, by up to half a turn either way, so
            // particles do not sway in step.
            const float phase = particle.age * FLUTTER_RATE + particle.axis.y * PI;
            particle.position += Normalized(WithY(particle.axis, 0)) * (wobble * std::sin(phase) * seconds);
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    if (std::exchange(_burstDue, false))
        Emit(burst);
    // Carries the fraction over: a rate of 30 and steps of 0.05 owe 1.5, emit 1 and keep 0.5, so
    // the next step emits 2. The cap bounds the count after a long step.
    _owed = Clamp(_owed + rate * seconds, 0, static_cast<float>(maxParticles));
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));

    _cycleTime += seconds;
    if (_cycleTime < duration)
        return;
    // Time beyond the duration is not carried over, and the next burst waits for the following
    // step. Without looping that step never emits, as the state is then Finishing.
    _cycleTime = 0;
    _burstDue = true;
    if (!looping)
        _state = State::Finishing;
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const auto pick = [&](Vector2 range) { return _random.Range(range.x, range.y); };
    const Ray start = PickStart();
    Particle particle{};
    particle.position = start.origin;
    particle.velocity = start.direction * pick(speed);
    particle.size = pick(size);
    particle.lifetime = pick(lifetime);
    particle.axis = _random.OnUnitSphere();
    // The axis decides the direction of spin, so both occur without another draw.
    particle.spin = pick(spin) * Sign(particle.axis.x);
    // A particle that does not spin starts upright.
    particle.angle = particle.spin == 0 ? 0 : _random.Range(0, 360);
    particle.color = startColor;
    if (!colors.empty())
        particle.color = startColor * colors[_random.RangeInt(0, static_cast<int>(colors.size()))];
    // World-space particles take the object's place, turn and scale once, at birth, and are then
    // left behind when it moves. Local ones get them in Submit.
    if (!localSpace) {
        const float scale = MeanScale(Owner());
        particle.position = TransformPoint(Owner().DrawMatrix(), particle.position);
        particle.velocity = Owner().TransformDirection(particle.velocity) * scale;
        particle.size *= scale;
    }
    return particle;
}

Ray ParticleSystem::PickStart() {
    if (shape == Shape::Box) {
        // Braces evaluate from left to right, so the three draws keep their order on every
        // compiler.
        const Vector3 corner{_random.Value(), _random.Value(), _random.Value()};
        return {(corner - 0.5f) * box, Vec3::UP};
    }
    if (shape == Shape::Sphere || shape == Shape::Hemisphere) {
        Vector3 point = _random.InsideUnitSphere();
        // Folds the lower half of the ball onto the upper.
        if (shape == Shape::Hemisphere)
            point.y = std::abs(point.y);
        return {point * radius, Normalized(point)};
    }
    const Vector2 onDisc = _random.InsideUnitCircle();
    const Vector3 point{onDisc.x, 0, onDisc.y}, outwards = Normalized(point);
    // Starts on the rim itself; the cone below uses the whole disc.
    if (shape == Shape::Circle)
        return {outwards * radius, outwards};
    // The lean grows from none at the middle to the full angle at the rim: with an angle of 30, a
    // point halfway out leans 15 degrees.
    const float lean = angle * DEG_TO_RAD * Length(point);
    return {point * radius, Vec3::UP * std::cos(lean) + outwards * std::sin(lean)};
}

Matrix4 ParticleSystem::Space() const {
    return localSpace ? Owner().DrawMatrix() : Matrix4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty())
        return {Owner().Position()};
    // Starts from a particle, since an empty box at the origin would stretch the bounds to reach
    // it.
    Bounds bounds{_particles.front().position};
    for (const Particle& particle : _particles)
        bounds.Encapsulate(Bounds{particle.position, Vector3(particle.size / 2)});
    return bounds.Transformed(Space());
}

Material& ParticleSystem::DefaultMaterial() const {
    return mesh ? Material::Default() : Material::Standard("Particle");
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty())
        return;
    const Matrix4 space = Space();
    const float spaceScale = localSpace ? MeanScale(Owner()) : 1;
    const Vector3 sight = list.CameraRotation() * Vec3::FORWARD;

    auto& placements = PerRun<std::vector<DrawList::Placement>>(); // One list serves every system in turn.
    placements.clear();
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // A curve that dips below zero would turn the shape inside out, so the size stops at 0.
        Vector3 scale(std::max(particle.size * sizeOverLife.Evaluate(life) * spaceScale, 0.0f));
        // Meshes tumble about their own axis; quads take the camera's rotation and spin only
        // within the picture.
        Quaternion rotation = mesh ? AngleAxis(particle.angle, particle.axis)
                                   : list.CameraRotation() * AngleAxis(particle.angle, Vec3::FORWARD);
        if (stretch > 0) {
            // The 0 leaves out the matrix's translation, as a velocity has a direction but no
            // place.
            const Vector3 velocity(space * Vector4(particle.velocity, 0));
            // A quad stretches only by the motion seen across the view, so one flying straight at
            // the camera keeps its size.
            const Vector3 travel = mesh ? velocity : ProjectOnPlane(velocity, sight);
            rotation = mesh ? FromToRotation(Vec3::UP, travel) : LookRotation(sight, travel);
            // The rotation above points y along the travel and replaces the spin. A speed of 5
            // with a stretch of 0.1 adds 0.5 to the length.
            scale.y += Length(travel) * stretch;
        }
        placements.push_back({PoseMatrix(TransformPoint(space, particle.position), rotation, scale),
                              particle.color * colorOverLife.Evaluate(life)});
    }
    list.AddMany(*this, mesh ? *mesh : StandardMeshes::Quad(), placements);
}
