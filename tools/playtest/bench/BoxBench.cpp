/*
 * Builds the same field of boxes twice, once in the game's engine and once in a bare Bullet world,
 * and times single steps of each. Both take their places from PlaceOf and keep their boxes awake,
 * so that neither gains by letting them sleep. After some untimed steps to settle, the two are
 * stepped alternately and the medians returned.
 */
#include "playtest/bench/BoxBench.h"

#include "platform/app/Engine.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/World.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <deque>

namespace {

constexpr int SETTLING_STEPS = 30;
constexpr float SPACING = 1.5f;
constexpr Vector3 GROUND_SIZE{400, 1, 400}, GROUND_CENTER{0, -0.5f, 0};

// A square grid around the origin: 500 boxes need a side of 23, so box 24 is in column 1 and row
// 1, at (1 - 11) * 1.5 = -15 on both axes. The height of 0.5 rests a unit box on the ground's top
// at 0.
Vector3 PlaceOf(int index, int count) {
    const int side = CeilToInt(std::sqrt(static_cast<float>(count)));
    return {SPACING * (index % side - side / 2), 0.5f, SPACING * (index / side - side / 2)};
}

class BulletBoxes {
public:
    explicit BulletBoxes(int count) {
        _world.setGravity({0, Physics::GRAVITY.y, 0});
        Add(_groundShape, 0, GROUND_CENTER);
        for (int i = 0; i < count; ++i)
            Add(_boxShape, 1, PlaceOf(i, count));
    }

    // With 0 substeps, Bullet takes exactly one step of the given length instead of dividing time
    // into its own fixed steps.
    void Step() { _world.stepSimulation(Time::STEP, 0); }

private:
    void Add(btBoxShape& shape, float mass, Vector3 place) {
        // A mass of 0 makes the body static, as the ground needs. Without a motion state, the
        // start transform alone places it.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform.setOrigin({place.x, place.y, place.z});
        btRigidBody& body = _bodies.emplace_back(info);
        if (mass > 0)
            body.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&body);
    }

    btBoxShape _groundShape{btVector3(GROUND_SIZE.x, GROUND_SIZE.y, GROUND_SIZE.z) / 2};
    btBoxShape _boxShape{{0.5f, 0.5f, 0.5f}};
    // A deque, because the world keeps pointers to the bodies, and a growing vector would move
    // them.
    std::deque<btRigidBody> _bodies;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared last so that it is destroyed first, while the bodies and the parts it points to
    // still exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

class EngineBoxes {
public:
    explicit EngineBoxes(int count) : _engine({.saveFolder = _saveFolder.Path()}) {
        SceneObject& ground = World::Create("Ground");
        ground.SetPosition(GROUND_CENTER);
        ground.Add<BoxCollider>().size = GROUND_SIZE;
        for (int i = 0; i < count; ++i) {
            SceneObject& box = World::Create("Box");
            box.SetPosition(PlaceOf(i, count));
            box.Add<Rigidbody>();
            box.Add<BoxCollider>();
        }
    }

    void Step() {
        // Does each step what DISABLE_DEACTIVATION does for the Bullet boxes, and its cost is part
        // of the measured time.
        World::ForEachRunning<Rigidbody>([](Rigidbody& body) { body.WakeUp(); });
        _engine.Frame(Time::STEP);
    }

private:
    // Must stay ahead of the engine, whose construction uses its path.
    TemporaryFolder _saveFolder;
    Engine _engine;
};

template <class Boxes>
double TimeStep(Boxes& boxes) {
    const auto start = std::chrono::steady_clock::now();
    boxes.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // For an even number this is the upper of the middle two: of 200 samples, the 101st smallest.
    // With no samples, `at` throws.
    return samples.at(samples.size() / 2);
}

} // namespace

BoxTimings MeasureBoxes(int count, int steps) {
    EngineBoxes engine(count);
    BulletBoxes bullet(count);
    for (int i = 0; i < SETTLING_STEPS; ++i) {
        engine.Step();
        bullet.Step();
    }

    std::vector<double> engineTimes, bulletTimes;
    for (int i = 0; i < steps; ++i) {
        engineTimes.push_back(TimeStep(engine));
        bulletTimes.push_back(TimeStep(bullet));
    }
    return {Median(engineTimes), Median(bulletTimes)};
}
