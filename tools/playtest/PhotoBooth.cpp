/*
 * Takes a catalogue picture of one model or template: a large view from the front, a small one
 * from behind in a corner, and a label with its size and triangles. Photograph has Stage build the
 * subject, strip it to its looks and let its effects run, then turns it, measures it and has Frame
 * aim the camera, once for each view. The camera and floor are made once and shared by all
 * pictures, while each stage is destroyed after its own.
 */
#include "playtest/PhotoBooth.h"

#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/geometry/Models.h"
#include "platform/geometry/Spline.h"
#include "platform/panels/Panel.h"
#include "platform/panels/PanelHost.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/QuadRenderer.h"
#include "platform/scene/World.h"
#include "playtest/Session.h"

namespace {

constexpr Color FLOOR{0.72f, 0.82f, 0.84f}, INK{0.1f, 0.1f, 0.18f};
constexpr Vector3 VIEW_ANGLES{24, -28, 0};
constexpr float PARTICLE_SECONDS = 0.4f;
constexpr int SAMPLE_PARTICLES = 10;

/// The parts of the picture that the subject may fill.
constexpr Rect MAIN_SHARE{0.02f, 0.14f, 0.68f, 0.82f}, INSET_SHARE{0.04f, 0.04f, 0.92f, 0.92f};

/// Game components expect a running level, so only what draws is kept.
void StripToLooks(SceneObject& root) {
    // Collected first and destroyed after the walk, since destroying a component would change the
    // list being walked.
    std::vector<Ref<Component>> unwanted;
    root.ForEachInTree([&](SceneObject& object) {
        for (Component* component : object.Components())
            if (const Ref<Component> ref = component; !ref.As<Renderer>() && !ref.As<Spline>() && !ref.As<SplineNode>())
                unwanted.push_back(ref);
    });
    for (const Ref<Component> component : unwanted)
        component->DestroyComponentImmediately();
}

// Renderers that are not running or have no extent are left out, as an empty box would stretch the
// result to wherever it lies. With nothing to measure, the bounds are the default ones.
Bounds Measure(const SceneObject& root) {
    std::optional<Bounds> all;
    for (const Ref<Renderer> renderer : root.GetAllInChildren<Renderer>())
        if (const Bounds bounds = renderer->WorldBounds(); renderer->IsRunning() && bounds.extents != Vec3::ZERO)
            all ? all->Encapsulate(bounds) : void(all = bounds);
    return all.value_or(Bounds{});
}

/// Props face -z, but whatever has a head faces +z.
float TurnToFront(SceneObject& root) {
    bool hasHead = false;
    root.ForEachInTree([&](const SceneObject& part) { hasHead |= part.Name() == "Head" || part.Name() == "head"; });
    return hasHead ? 180 : 0;
}

std::string Describe(const SceneObject& root, const Bounds& bounds) {
    std::size_t triangles = 0;
    // Three indices make a triangle, so a mesh with 36 counts as 12.
    for (const Ref<MeshRenderer> renderer : root.GetAllInChildren<MeshRenderer>())
        triangles += renderer->mesh ? renderer->mesh->indices.size() / 3 : 0;
    const Vector3 size = bounds.Size();
    // The base is named only if the subject does not stand on the ground: a lowest point of -0.5
    // gives ", base -0.5".
    const std::string base = std::abs(bounds.Min().y) > 0.05f ? fmt::format(", base {:.1f}", bounds.Min().y) : "";
    return fmt::format("{:.1f} x {:.1f} x {:.1f}{}, {} tris", size.x, size.y, size.z, base, triangles);
}

} // namespace

PhotoBooth::PhotoBooth(Session& session) : _session(session), _camera(World::Create("Camera").Add<Camera>()) {
    _camera->orthographic = true;
    _camera->clear = Camera::Clear::Color;
    _camera->backgroundColor = FLOOR;

    auto& floor = World::Create("Floor").Add<QuadRenderer>();
    // Just below zero, so that undersides resting at y = 0 do not lie in the same plane and
    // flicker.
    floor.Owner().SetPosition({0, -0.01f, 0});
    floor.facing = QuadRenderer::Facing::Up;
    floor.size = Vector2(4000);
    floor.color = FLOOR;
    floor.SetMaterial(Material::Standard("Ground"));
}

Image PhotoBooth::Photograph(const Subject& subject, int width, int height) {
    SceneObject& stage = Stage(subject);
    const Bounds authored = Measure(stage);
    // Depth under 6% of the larger side counts as flat, and is viewed straight on: a sign 2 wide,
    // 1 high and 0.1 deep stays under its limit of 0.12.
    const bool flat = authored.extents.z < 0.06f * std::max(authored.extents.x, authored.extents.y);
    // Lifts what reaches below the floor, by 0.5 for a base at -0.5. What hangs above it is not
    // lowered.
    stage.SetPosition({0, std::max(-authored.Min().y, 0.0f), 0});

    // Set before Frame, which reads the screen's aspect. A picture of 1000 x 800 gets an inset of
    // 300 x 320.
    Screen::SetResolution(width * 3 / 10, height * 2 / 5, false);
    stage.SetEulerAngles({0, TurnToFront(stage) + 180, 0});
    Frame(Measure(stage), flat, INSET_SHARE);
    const Image behind = Graphics::Capture();

    Screen::SetResolution(width, height, false);
    // Turning changes the box along the world's axes, so the stage is measured again for this
    // view. The label keeps the authored size, from before the lift and the turns.
    stage.SetEulerAngles({0, TurnToFront(stage), 0});
    Frame(Measure(stage), flat, MAIN_SHARE);
    Panel::LabelAt({6, static_cast<float>(height) - 32, 0, 0}, subject.name + "\n" + Describe(stage, authored), 0, INK);
    PanelHost::EndFrame();
    Image picture = Graphics::Capture();

    picture.Paste(behind, width - behind.width, height - behind.height);
    stage.DestroyImmediately();
    return picture;
}

SceneObject& PhotoBooth::Stage(const Subject& subject) {
    SceneObject& stage = World::Create("Stage");
    // Kept inactive until StripToLooks is done, so that game components are gone before the stage
    // comes alive.
    stage.SetActive(false);
    try {
        if (subject.kind == Subject::Kind::Model)
            Models::Attach(stage, subject.name);
        else if (const Ref<SceneObject> original = Content::Template(subject.name))
            World::Instantiate(original, stage).SetActive(true);
    } catch (const ContentError& error) {
        // The picture is still taken, of whatever reached the stage, so one bad subject does not
        // end a series.
        Log::Error("{}", error.what());
    }
    StripToLooks(stage);
    stage.SetActive(true);

    const std::vector<Ref<ParticleSystem>> effects = stage.GetAllInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem> effect : effects) {
        // Photograph moves and turns the stage after the effects have run; in local space the
        // particles go along with it.
        effect->localSpace = true;
        effect->Play();
        // Such a system waits for the game to emit, and would show nothing by itself.
        if (effect->rate == 0 && effect->burst == 0)
            effect->Emit(SAMPLE_PARTICLES);
    }
    // One frame runs even without effects.
    _session.RunFrame();
    _session.RunFor(effects.empty() ? 0 : PARTICLE_SECONDS);
    return stage;
}

void PhotoBooth::Frame(const Bounds& bounds, bool flat, Rect share) {
    const Quaternion turn = flat ? Quaternion{} : Euler(VIEW_ANGLES);
    // Half the subject's size along the camera's own axes, whatever the tilt.
    const Vector3 seen = bounds.Transformed(glm::mat4_cast(Inverse(turn))).extents;
    // Half the height of the view, by whichever side is tighter. For half sizes of 2 across and 1
    // up, a share of 0.68 x 0.82 and an aspect of 1.25, width asks for 2.35 and height for 1.22,
    // so 2.35 is used. The 0.01 keeps an empty stage from giving a view of no size.
    const float half = std::max({seen.y / share.height, seen.x / share.width / Screen::Aspect(), 0.01f});
    // Maps the share's centre from 0..1 to -1..1. MAIN_SHARE is centred at 0.36 across, which
    // gives -0.28: the camera moves right by that part of the half width, and the subject appears
    // left of the middle.
    const Vector2 offCentre = (share.Center() * 2.0f - 1.0f) * Vector2(Screen::Aspect(), 1) * half;
    // Greater than the subject's half depth, so all of it lies between the near plane at 0 and the
    // far one at twice this.
    const float distance = seen.z + 4 * half;
    _camera->orthographicSize = half;
    _camera->nearClip = 0;
    _camera->farClip = 2 * distance;
    _camera->Owner().SetPose(bounds.center - turn * Vector3(offCentre, distance), turn);
}
