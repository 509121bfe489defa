/*
 * Collects helpers for placing objects, solving motion and geometry, reading ground colour, making
 * wobbles and converting numbers and text. Some build on one another: a ground lookup casts a ray,
 * then resolves the submesh and vertex colour of that hit, and a shake draws on centred noise,
 * which draws on raw noise.
 */
#include "core/util/Utils.h"

#include "core/Layer.h"
#include "platform/content/Content.h"
#include "platform/math/Noise.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/physics/joints/Joint.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/Localization.h"

namespace Utils {

SceneObject& CreateObjectFromResources(std::string_view path, std::string name, Ref<SceneObject> parent) {
    SceneObject& copy = World::Instantiate(Content::Template(path));
    // Parented after the copy is made, so that the template's pose counts in world space;
    // InstantiateUI hands the parent over at creation instead.
    if (parent)
        copy.SetParent(parent, Keep::WorldPose);
    copy.SetName(std::move(name));
    return copy;
}

SceneObject& InstantiateUI(Ref<SceneObject> original, std::string name, Ref<SceneObject> parent) {
    SceneObject& copy = World::Instantiate(original, parent);
    copy.SetName(std::move(name));
    return copy;
}

Ref<SceneObject> FindClosestTransformWithTag(Ref<SceneObject> source, std::string_view tag, bool ignoreChildren) {
    if (tag.empty())
        return {};
    Ref<SceneObject> closest;
    // Starts at infinity so that the first candidate is taken. Squared distances rank the same as
    // real ones without a square root, and the strict comparison below keeps the earlier find on a
    // tie.
    float closestSquared = INFINITE;
    for (const Ref<SceneObject> candidate : World::FindAllWithTag(tag)) {
        if (candidate == source || (ignoreChildren && candidate->IsWithin(*source)))
            continue;
        const float squared = LengthSquared(candidate->Position() - source->Position());
        if (squared < closestSquared) {
            closest = candidate;
            closestSquared = squared;
        }
    }
    return closest;
}

void ReloadScene() {
    Scenes::Load(Scenes::ActiveName());
}

Vector3 CalculateForceToPosition(Vector3 origin, Vector3 target, float timeToTarget) {
    // Solves target = origin + v * t + g * t * t / 2 for v. With gravity at -10 on y, a target 6
    // away on the level and a time of 2 give 3 along the ground and 10 upwards. The time must not
    // be zero, as it is a divisor.
    return (target - origin) / timeToTarget - Physics::GRAVITY * (timeToTarget / 2);
}

void ExplodeRigidbodies(Vector3 origin, const std::vector<Ref<Rigidbody>>& bodies, float explosionForce,
                        bool destroyJoints) {
    for (const Ref<Rigidbody> body : bodies) {
        // Skips the null entries that the overload below passes on for objects without a
        // rigidbody.
        if (!body)
            continue;
        // At once, or another physics step in this frame would spend the impulse on the joint.
        if (const Ref<Joint> joint = body->Get<Joint>(); joint && destroyJoints)
            joint->DestroyComponentImmediately();
        // A kinematic body ignores forces, so this must come before the impulse.
        body->isKinematic = false;
        body->Owner().SetParent(nullptr);
        body->AddForce(Normalized(body->Owner().Position() - origin) * explosionForce, ForceMode::Impulse);
    }
}

void ExplodeRigidbodies(Vector3 origin, const std::vector<Ref<SceneObject>>& objects, float explosionForce,
                        bool destroyJoints) {
    std::vector<Ref<Rigidbody>> bodies;
    for (const Ref<SceneObject> object : objects) {
        if (!object)
            continue;
        bodies.push_back(object->Get<Rigidbody>());
        if (!bodies.back())
            Log::Warning("{} does not have a rigidbody", object->Name());
    }
    ExplodeRigidbodies(origin, bodies, explosionForce, destroyJoints);
}

Vector3 Plane3Intersect(const Plane& p1, const Plane& p2, const Plane& p3) {
    const Vector3 sum = Cross(p2.normal, p3.normal) * p1.offset + Cross(p3.normal, p1.normal) * p2.offset +
                        Cross(p1.normal, p2.normal) * p3.offset;
    // Takes each plane as the points p where dot(normal, p) + offset is 0. Normals along x, y and
    // z with offsets -1, -2 and -3 meet at (1, 2, 3). The divisor is zero unless the three normals
    // are independent, so no two planes may be parallel.
    return -sum / Dot(p1.normal, Cross(p2.normal, p3.normal));
}

bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2) {
    // Written before the test, so a false return leaves both points at the origin.
    closestPointLine1 = closestPointLine2 = Vec3::ZERO;
    const float squared1 = LengthSquared(lineVec1), squared2 = LengthSquared(lineVec2);
    const float overlap = Dot(lineVec1, lineVec2);
    const float determinant = squared1 * squared2 - overlap * overlap;
    if (determinant == 0)
        return false;

    const Vector3 gap = linePoint1 - linePoint2;
    const float along1 = Dot(lineVec1, gap), along2 = Dot(lineVec2, gap);
    // The directions need not be unit length. For the x axis and a line along z through (3, 5, 0),
    // the factors are 3 and 0, giving (3, 0, 0) and (3, 5, 0).
    closestPointLine1 = linePoint1 + lineVec1 * ((overlap * along2 - along1 * squared2) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((squared1 * along2 - along1 * overlap) / determinant);
    return true;
}

float GetRendererSizeByTransform(Ref<SceneObject> object) {
    return Length(object->GetInChildren<Renderer>()->WorldBounds().Size());
}

Bounds RecursiveMeshBB(Ref<SceneObject> object) {
    // Stays empty until the first mesh, so that a default box is not merged into the result. With
    // no mesh at all, the default box is returned.
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer> renderer : object->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        if (bounds)
            bounds->Encapsulate(renderer->mesh->LocalBounds());
        else
            bounds = renderer->mesh->LocalBounds();
    }
    return bounds.value_or(Bounds{});
}

namespace {

/// Models carry their colours in their vertices, which the material then tints.
Color GetHitVertexColor(const RayHit& hit) {
    const Ref<MeshCollider> collider = hit.collider.As<MeshCollider>();
    if (!collider || hit.triangle < 0)
        return Color::WHITE;
    const Mesh& mesh = *collider->mesh;
    // Each triangle owns three indices, so triangle 4 starts at index 12. Its first vertex speaks
    // for the whole face, with no blending.
    return mesh.vertices[mesh.indices[3 * static_cast<std::size_t>(hit.triangle)]].color;
}

} // namespace

Color GetGroundColor(Vector3 position) {
    constexpr float PROBE_TOP = 4, PROBE_LENGTH = 5;
    constexpr Color NO_GROUND{1, 0, 1, 1};

    // The ray ignores the given height: it runs from y = 4 down to y = -1, so ground outside that
    // span is not found.
    const Ray down{WithY(position, PROBE_TOP), Vec3::DOWN};
    const std::optional<RayHit> hit =
        Physics::Raycast(down, PROBE_LENGTH, LayerMask::Of(Layer::Ground), Triggers::Ignore);
    if (!hit)
        return NO_GROUND;
    const int submesh = GetHitSubmesh(*hit);
    const Ref<Renderer> renderer = hit->collider->Get<Renderer>();
    if (submesh < 0 || !renderer)
        return Color::WHITE;
    return renderer->CurrentMaterial(submesh).GetColor() * GetHitVertexColor(*hit);
}

// Adds up the triangles of the sections until the total passes the hit one. Sections of 30 and 12
// indices hold 10 and 4 triangles, so triangle 12 is in submesh 1, and triangle 14 lies past the
// end and gives -1. Other kinds of collider, and meshes with fewer than two sections, count as
// submesh 0.
int GetHitSubmesh(const RayHit& hit) {
    const Ref<MeshCollider> collider = hit.collider.As<MeshCollider>();
    if (!collider || collider->mesh->sections.size() < 2)
        return 0;
    int triangles = 0, submesh = 0;
    for (const Mesh::Section& section : collider->mesh->sections) {
        triangles += static_cast<int>(section.count / 3);
        if (hit.triangle < triangles)
            return submesh;
        ++submesh;
    }
    return -1;
}

float GetSineValue(float omega, bool clamped, float amount, float seed) {
    const float sine = std::sin((Time::Now() + seed) * omega) * amount;
    // The amount is applied before the remap, so 0.5 gives a range of 0.25 to 0.75.
    return clamped ? (sine + 1) / 2 : sine;
}

Vector3 GetSineOffsetPosition(Vector3 origin, Vector3 direction, float dist, float omega, float amount, float seed) {
    return origin + direction * (std::abs(GetSineValue(omega, false, amount, seed)) * dist * amount * amount);
}

Vector3 GetShakeOffsetPosition(Vector3 origin, float dist, float omega, float amount, float seed) {
    return origin + GetPerlinNoiseVector3(Time::Now() * omega, seed) * (dist * Clamp01(amount));
}

Vector3 GetPerlinNoiseVector3(float time, float seed) {
    return Vector3(0.5f) - GetPerlinNoiseVector3Abs(time, seed);
}

Vector3 GetPerlinNoiseVector3Abs(float time, float seed) {
    // Each axis samples its own row of the noise; with one shared row all three would move
    // together along a diagonal.
    constexpr float AXIS_SPACING = 100;
    return {PerlinNoise(time, seed), PerlinNoise(time, seed + AXIS_SPACING),
            PerlinNoise(time, seed + 2 * AXIS_SPACING)};
}

void EaseCam(Ref<Camera> origCam, Ref<Camera> targetCam, float easeSpeed) {
    // A share of the remaining gap: at a speed of 5 and a frame of 0.02 seconds, a tenth of it.
    const float step = Time::Delta() * easeSpeed;
    SceneObject& moved = origCam->Owner();
    const SceneObject& target = targetCam->Owner();
    moved.SetPose(Lerp(moved.Position(), target.Position(), step), Slerp(moved.Rotation(), target.Rotation(), step));
    origCam->fieldOfView = Lerp(origCam->fieldOfView, targetCam->fieldOfView, step);
}

bool IsOdd(int value) {
    return (value & 1) != 0;
}

int GetRandomSignInt() {
    return GetRandomBool() ? 1 : -1;
}

bool GetRandomBool() {
    return Random::Value() > 0.5f;
}

float ScaleFloatToRange(float value, float min, float max) {
    // 15 in 10..20 gives 0.5, and 25 gives 1.5. The two ends must differ.
    return (value - min) / (max - min);
}

Color MakeColorClear(Color color) {
    return color.WithAlpha(0);
}

Quaternion V3Q(Vector3 degrees) {
    return Euler(degrees);
}

Quaternion V3Q(float x, float y, float z) {
    return Euler(x, y, z);
}

std::string GetLoc(std::string_view id) {
    return Localization::Find(id).value_or("");
}

std::string GetLoc(std::string_view id, std::string_view fallback) {
    return id.empty() ? std::string(fallback) : GetLoc(id);
}

void LogValue(std::string_view name, float value) {
    Log::Info("{} {}", name, value);
}

void LogValue(std::string_view name, int value) {
    Log::Info("{} {}", name, value);
}

void LogValue(std::string_view name, Vector3 value) {
    Log::Info("{} ({}, {}, {})", name, value.x, value.y, value.z);
}

void LogValue(std::string_view name, std::string_view value) {
    Log::Info("{} {}", name, value);
}

// Joins without separators, so {1, 23} and {12, 3} both become "123". StringToIntArray gives the
// same list back only if each value was a single digit.
std::string IntArrayToString(const std::vector<int>& values) {
    std::string text;
    for (const int value : values)
        text += std::to_string(value);
    Log::Info("Made string: {}", text);
    return text;
}

std::vector<int> StringToIntArray(std::string_view digits) {
    std::vector<int> values;
    for (const char digit : digits) {
        // One bad character, a minus sign or a space included, rejects the whole text. Empty text
        // passes and gives an empty list.
        if (digit < '0' || digit > '9')
            throw std::invalid_argument(fmt::format("'{}' is not all digits", digits));
        values.push_back(digit - '0');
    }
    return values;
}

} // namespace Utils
