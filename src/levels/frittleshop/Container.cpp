#include "levels/frittleshop/Container.h"

#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Container,
                   FIELDS(contents, startingContents, ejectDelay, winOnLaunchWithThisInside, containsWinningObject,
                          travellingToTheMoon, hasBeenUnderground),
                   OPERATIONS(Add, FlyToTheMoon, FlyToTheMoon2));

namespace {
constexpr Vector3 OFF_THE_MAP{-40, 20, 0};
constexpr float GROUND_REACH = 1;
constexpr float EJECT_HEIGHT = 1.5f;
constexpr Vector3 EJECT_FORCE{0, 300, 0}, EJECT_TORQUE{100, 10, 0};
constexpr float MOON_SPEED = 2.4f;      ///< Units a second.
constexpr float MOON_SHRINKING = 0.06f; ///< Of its scale, a second.
constexpr float SET_OFF_SECONDS = 1;
} // namespace

void Container::OnStart() {
    for (const Ref<SceneObject> p : startingContents)
        Add(p);
}

void Container::OnUpdate() {
    const Ref<FallState> fallState = Get<FallState>();
    const bool inHole = fallState && fallState->GetInHole();
    // Only after a trip down the hole: one that starts with it inside would leave the moment the level began. While it
    // is still in the hole, the HUD's ring films it high above the level, which is no way out.
    const bool backOut = hasBeenUnderground && !inHole && Owner().Position().y > 0;
    if (containsWinningObject && backOut) {
        Log::Info("KICK OFF WIN");
        FlyToTheMoon();
        containsWinningObject = false;
    }
    if (travellingToTheMoon)
        TravelToTheMoon();
    if (const Ref<Rigidbody> body = Get<Rigidbody>(); backOut && body && body->Velocity().y > 0)
        _thrown = true;
    if (IsLanding())
        EjectContents();
    // Teetering at the mouth dips it below the ground too, and onto the rim, which is no landing.
    if (inHole)
        hasBeenUnderground = true;
}

void Container::Add(Ref<SceneObject> p) {
    if (!p) {
        Log::Warning("The container {} was given nothing to hold", Owner().Name());
        return;
    }
    contents.push_back(p);
    if (const Ref<SceneObject> flies = p->FindChild("Particle Flies"))
        if (const Ref<ParticleSystem> particles = flies->Get<ParticleSystem>())
            particles->Play();
    p->SetPosition(OFF_THE_MAP);
    // Asleep alone, it would wake and drop off the map, and off the map is down the hole.
    Extensions::HoldStill(p, true);
    if (const Ref<Rigidbody> body = p->Get<Rigidbody>())
        body->Sleep();
    if (p == winOnLaunchWithThisInside)
        containsWinningObject = true;
}

bool Container::IsGrounded() const {
    // The hole's own trigger is no ground.
    return Physics::Raycast({Owner().Position(), Vec3::DOWN}, GROUND_REACH, Physics::DEFAULT_RAY_LAYERS,
                            Triggers::Ignore)
        .has_value();
}

bool Container::IsLanding() const {
    // The hole puts it above the mouth a frame before it throws it, still with the speed with which it lay below.
    if (!hasBeenUnderground || !_thrown || _leaving || Owner().Position().y <= 0)
        return false;
    const Ref<Rigidbody> body = Get<Rigidbody>();
    const Ref<Collider> collider = Get<Collider>();
    return body && body->Velocity().y < 0 && collider && collider->IsEnabled() && IsGrounded();
}

void Container::EjectContents() {
    // Once for each landing: what has been thrown out has left, and another landing needs another trip down.
    hasBeenUnderground = _thrown = false;
    float delay = 0;
    for (const Ref<SceneObject> p : std::exchange(contents, {})) {
        const Ref<FallState> fallState = p ? p->Get<FallState>() : nullptr;
        if (!p || (fallState && fallState->GetInHole()))
            continue;
        StartRoutine(Dump(p, delay));
        delay += ejectDelay;
    }
}

Routine Container::Dump(Ref<SceneObject> p, float delay) {
    co_await Seconds(delay);
    if (!p)
        co_return; // Swallowed and gone while the ones before it came out.
    Log::Info("Container is popping out: {}", p->Name());
    if (const Ref<ParticleSystem> particles = p->Get<ParticleSystem>())
        particles->Play();
    p->SetPosition(Owner().Position() + Owner().Up() * EJECT_HEIGHT);
    Extensions::HoldStill(p, false);
    if (const Ref<Rigidbody> body = p->Get<Rigidbody>()) {
        body->AddForce(EJECT_FORCE);
        body->AddTorque(EJECT_TORQUE);
    }
}

void Container::FlyToTheMoon() {
    _leaving = true;
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->useGravity = false;
    if (const Ref<SceneObject> moon = Moon())
        Owner().LookAt(moon->Position());
    CallAfter("FlyToTheMoon2", SET_OFF_SECONDS);
}

void Container::FlyToTheMoon2() {
    const Ref<SceneObject> spaceCamera = World::Find("Space Camera");
    if (const Ref<Camera> camera = spaceCamera ? spaceCamera->Get<Camera>() : nullptr)
        camera->SetEnabled(true);
    else
        Log::Warning("There is no \"Space Camera\" to watch the flight to the moon");
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->SetVelocity(Vec3::ZERO);
    // From here it is carried, and falls no more.
    Extensions::HoldStill(Owner(), true);
    travellingToTheMoon = true;
}

void Container::TravelToTheMoon() {
    const Ref<SceneObject> moon = Moon();
    if (!moon) {
        travellingToTheMoon = false;
        return;
    }
    Owner().LookAt(moon->Position());
    Owner().Translate(Owner().Forward() * (MOON_SPEED * Time::Delta()));
    // It vanishes on the way, and a scale below zero would turn it inside out. A big one lands on the moon first, and
    // would otherwise circle its middle for ever.
    const Vector3 scale = glm::max(Owner().LocalScale() - Vector3(MOON_SHRINKING * Time::Delta()), Vec3::ZERO);
    const bool landed = OnTheMoon(*moon);
    Owner().SetLocalScale(landed ? Vec3::ZERO : scale);
    if (!landed && scale != Vec3::ZERO)
        return;
    // Gone: the picture of its flight closes with it.
    travellingToTheMoon = false;
    if (const Ref<SceneObject> spaceCamera = World::Find("Space Camera"))
        if (const Ref<Camera> camera = spaceCamera->Get<Camera>())
            camera->SetEnabled(false);
}

bool Container::OnTheMoon(const SceneObject& moon) const {
    const Ref<Renderer> renderer = moon.Get<Renderer>();
    if (!renderer)
        return false;
    // Its smallest half-size is its radius, so that the stars around it are not taken for its surface.
    const Bounds bounds = renderer->WorldBounds();
    return Distance(Owner().Position(), bounds.center) <=
           std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
}

Ref<SceneObject> Container::Moon() const {
    const Ref<SceneObject> moon = World::Find("Moon");
    if (!moon)
        Log::Warning("There is no \"Moon\" for the container {} to fly to", Owner().Name());
    return moon;
}
