/*
 * Joins each wheel's body to the car with a sprung joint and draws two lines as axles. OnStart
 * builds the joints, sets the centre of mass and creates the lines; after that UpdateAxels moves
 * the lines' ends to the wheels in each frame. The order of wheels matters, as the axles pick
 * theirs by index: 0 and 1 for the back, 2 and 3 for the front.
 */
#include "levels/freeway/CarJoints.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(CarJoints,
                   FIELDS(joints, wheels, ySpring, yDamp, centerOfGravity, axelMaterial, axelWidth, axelFront, axelBack,
                          released),
                   OPERATIONS(CreateJoints, SetupJoints, CreateAxels, UpdateAxels, ReleaseWheelConstraints));
REGISTER_COMPONENT(LoaderThrow);

namespace {
constexpr int BACK_LEFT = 0, BACK_RIGHT = 1, FRONT_LEFT = 2, FRONT_RIGHT = 3;
constexpr std::size_t WHEEL_COUNT = 4;
} // namespace

void CarJoints::OnStart() {
    CreateJoints();
    if (centerOfGravity)
        Get<Rigidbody>()->centerOfMass = centerOfGravity->LocalPosition();
    CreateAxels();
}

void CarJoints::CreateJoints() {
    joints.clear();
    // A wheel that is skipped leaves no gap in joints, so the indices of the two lists need not
    // match: with wheel 1 missing, joints[1] belongs to wheel 2.
    for (const Ref<SceneObject> wheel : wheels) {
        const Ref<Rigidbody> body = wheel ? wheel->Get<Rigidbody>() : nullptr;
        if (!body) {
            Log::Error("{}: a wheel is missing, or has no body", Owner().Path());
            continue;
        }
        ConfigurableJoint& joint = Owner().Add<ConfigurableJoint>();
        joint.Connect(body);
        joints.push_back(joint);
    }
    SetupJoints();
}

void CarJoints::SetupJoints() const {
    for (const Ref<ConfigurableJoint> joint : joints) {
        joint->autoConfigureConnectedAnchor = true;
        // World up is turned into the car's own space, so a car that starts on a slope still gets
        // travel that is vertical at that moment.
        joint->axis = Inverse(Owner().Rotation()) * Vec3::UP; // The joint's x is the suspension's travel.
        joint->xMotion = JointMotion::Limited;
        joint->yMotion = joint->zMotion = JointMotion::Locked;
        // With turning locked as well, the wheel's body cannot roll against the car; the sprung
        // travel is its only freedom.
        joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = JointMotion::Locked;
        joint->linearLimit = WHEEL_TRAVEL;
        joint->enableCollision = false;
        joint->xDrive = {.spring = ySpring, .damper = yDamp};
    }
}

void CarJoints::CreateAxels() {
    const auto setUp = [this](LineRenderer& axle) {
        axle.SetWidth(axelWidth);
        if (axelMaterial)
            axle.SetMaterial(axelMaterial);
        // Both ends start at the car, which gives a line of no length until UpdateAxels first
        // runs.
        axle.positions.assign(2, Owner().Position());
    };
    axelFront = Owner().Add<LineRenderer>();
    setUp(*axelFront);
    SceneObject& holder = World::Create("AxelLineHolder", Owner());
    holder.SetLocalPosition(Vec3::ZERO);
    axelBack = holder.Add<LineRenderer>();
    setUp(*axelBack);
    if (!HasAxles())
        Log::Error("{}: a car needs four wheels for its axles", Owner().Path());
}

bool CarJoints::HasAxles() const {
    return wheels.size() >= WHEEL_COUNT &&
           std::ranges::all_of(wheels, [](Ref<SceneObject> wheel) { return bool(wheel); });
}

void CarJoints::UpdateAxels() const {
    // If a wheel goes during play, both lines stay at their last points.
    if (!axelFront || !axelBack || !HasAxles())
        return;
    axelFront->positions = {wheels[FRONT_LEFT]->Position(), wheels[FRONT_RIGHT]->Position()};
    axelBack->positions = {wheels[BACK_LEFT]->Position(), wheels[BACK_RIGHT]->Position()};
}

void CarJoints::ReleaseWheelConstraints() {
    // This may be asked for in every frame; the flag makes later calls do nothing. The joints
    // themselves stay in place.
    if (std::exchange(released, true))
        return;
    Log::Info("Releasing constraints on wheels for {}", Owner().Name());
    for (const Ref<SceneObject> wheel : wheels)
        if (const Ref<Rigidbody> body = wheel ? wheel->Get<Rigidbody>() : nullptr)
            body->ClearConstraints();
}
