/*
 * Steps the game frame by frame and, after each frame, lets a row of watchers compare the world
 * with what they remember from earlier ones. They count swallowed things, hash the poses of
 * bodies, decide when a camera or cutscene shot is due for its picture, and measure memory scene
 * by scene. A picture also brings a printed check of the interface, for which boxes in the world
 * are projected to screen rectangles and handed to Overlaps. Judge wraps a whole play and turns an
 * exception or a logged fault into a failed verdict.
 */
#include "playtest/Playthrough.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/boot/Boot.h"
#include "core/flow/SceneManager.h"
#include "finale/boss/BossQuadcopter.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/QuadRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "playtest/Overlaps.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"

#include <bit>

namespace {

// How long the camera must have rested before its shot is pictured. Movement, loading, or a change
// of shot or scene starts the count again.
constexpr float SETTLING_SECONDS = 1.2f;
constexpr float SMALLEST_TYPE = 0.32f; ///< Of the interface's canvas, 10 units high.
constexpr float EDGE_SLACK = 0.002f;   ///< Of the screen's width or height.
/// Of unscaled game time. Asking the allocator walks its free lists, so the heap is read less often than each frame.
constexpr float HEAP_READING_SECONDS = 0.5f;

/// Of the screen's area: a panel larger than this is a backdrop or a window, which the interface lays over the shot.
constexpr float LARGEST_PART = 0.4f;
// The least opacity that counts: at exactly 0.25 a text or panel is still taken, below that it is
// passed over as faded out.
constexpr float OPAQUE = 0.25f;

// The start value and multiplier of the 64-bit FNV hash. WatchBodies feeds it whole 32-bit words
// rather than bytes, so its results compare only with each other.
constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325, FNV_PRIME = 0x100000001b3;

/// Where a box in the world lies on the screen, in pixels, and how far along the camera's view its middle is.
std::pair<Rect, float> OnScreen(const Camera& camera, const Bounds& bounds) {
    // Inverted limits, so that the first corner replaces both. It has to be `lowest`, as `min` is
    // the smallest positive float and would beat the negative coordinates of a box off the left
    // edge.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the three signs: corner 5 is binary 101, so x and z
        // are positive and y is negative.
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector2 point(camera.WorldToScreenPoint(bounds.center + bounds.extents * sign));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {{low.x, low.y, high.x - low.x, high.y - low.y}, camera.WorldToViewportPoint(bounds.center).z};
}

/// Its chain of objects, which unlike its path tells apart siblings of the same name.
std::string Lineage(const SceneObject& object) {
    std::string lineage;
    // Each parent goes in at the front, so the root comes first and an ancestor's lineage is a
    // prefix of its descendants'.
    for (Ref<const SceneObject> at = object; at; at = at->Parent())
        lineage.insert(0, fmt::format("/{}", static_cast<const void*>(at.Get())));
    return lineage;
}

// The property block's color wins over the material's, and a fade multiplies either: an `_Alpha`
// of 0.5 over a color alpha of 0.4 gives 0.2, which is below OPAQUE.
float Opacity(const Renderer& renderer) {
    const MaterialProperties& block = renderer.PropertyBlock();
    const float faded = block.HasProperty("_Alpha") ? block.GetFloat("_Alpha") : 1;
    const float own = block.HasProperty("_Color") ? block.GetColor().a : renderer.CurrentMaterial().GetColor().a;
    return faded * own;
}

/// What the interface draws: its visible texts, and its opaque panels short of a backdrop.
std::vector<Overlaps::Part> InterfaceParts(const Camera& hud) {
    std::vector<Overlaps::Part> parts;
    const float screen = static_cast<float>(Screen::Width() * Screen::Height());
    World::ForEachRunning<StyledText>([&](StyledText& text) {
        if (text.Owner().Layer() != Layer::HUD || !text.IsVisible() || text.PlainText().empty() ||
            text.color.a * Opacity(text) < OPAQUE)
            return;
        const auto [rect, depth] = OnScreen(hud, text.WorldBounds());
        parts.push_back({Lineage(text.Owner()), text.PlainText(), rect, depth, true});
    });
    // Infinity erases nothing when there is no backdrop. The erasing waits for the end of both
    // loops, since the nearest backdrop may be the last panel visited.
    float backdrop = std::numeric_limits<float>::infinity(); ///< The depth of the nearest, if any.
    World::ForEachRunning<QuadRenderer>([&](QuadRenderer& panel) {
        if (panel.Owner().Layer() != Layer::HUD || !panel.IsVisible() || Opacity(panel) < OPAQUE)
            return;
        const auto [rect, depth] = OnScreen(hud, panel.WorldBounds());
        // On a screen of 1280 by 720, parts stay under 368,640 square pixels. A panel of 1000 by
        // 700 is neither part nor backdrop and is dropped; only one at least as wide and as high
        // as the screen can hide what lies behind it.
        if (rect.width * rect.height < LARGEST_PART * screen)
            parts.push_back({Lineage(panel.Owner()), panel.Owner().Path(), rect, depth, false});
        else if (rect.width >= static_cast<float>(Screen::Width()) &&
                 rect.height >= static_cast<float>(Screen::Height()))
            backdrop = std::min(backdrop, depth);
    });
    // What a backdrop over the whole screen dims is out of play while the window in front of it is up.
    std::erase_if(parts, [&](const Overlaps::Part& part) { return part.depth > backdrop; });
    return parts;
}

/// The hole, and a boss while it fights.
std::vector<Overlaps::Subject> ShotSubjects() {
    std::vector<Overlaps::Subject> subjects;
    const Ref<Camera> main = RM::mainCamera;
    if (!main || !main->IsRunning())
        return subjects;
    if (RM::hole && RM::hole->IsActive() && RM::holeScale) {
        const float radius = RM::holeScale->GetTransformScale();
        // A flat box around the hole's rim: with no height, the eight corners fall together in
        // pairs, which OnScreen takes in its stride.
        const Bounds disc{RM::holePos, Vector3(radius, 0, radius)};
        if (main->Sees(disc))
            subjects.push_back({"the hole", OnScreen(*main, disc).first});
    }
    World::ForEachRunning<BossQuadcopter>([&](BossQuadcopter& boss) {
        // Empty until the first solid part sets it, and grown by the later ones. A boss with no
        // running part outside the HUD layer therefore gives no subject.
        std::optional<Bounds> body;
        // Its solid parts: not its sparks, nor the aiming beam that reaches the ground.
        for (const Ref<MeshRenderer> part : boss.Owner().GetAllInChildren<MeshRenderer>())
            if (part->IsRunning() && part->Owner().Layer() != Layer::HUD)
                body ? body->Encapsulate(part->WorldBounds()) : void(body = part->WorldBounds());
        if (body && main->Sees(*body))
            subjects.push_back({"the boss", OnScreen(*main, *body).first});
    });
    return subjects;
}

} // namespace

// `options` refers to the caller's object, which must outlive the playthrough, while the session
// keeps a copy.
Playthrough::Playthrough(const Options& given, Session::Pictures pictures)
    : options(given), _session(given, pictures) {}

void Playthrough::Begin(const std::string& scene) {
    if (scene.empty())
        Boot::StartGame();
    else if (!Boot::StartAtScene(scene))
        throw std::runtime_error(fmt::format("there is no scene '{}'", scene));
    // The check below comes after a whole frame, so a scene that becomes active during that frame
    // counts as loaded.
    RunFrame();
    if (Scenes::ActiveName().empty())
        throw std::runtime_error("the first scene did not load");
}

void Playthrough::RunFrame() {
    _session.RunFrame();
    // The watchers look at the finished frame. WatchCamera must come before WatchCutscene, because
    // it updates the `_scene` that goes into the name of a cutscene's picture.
    WatchSwallowing();
    WatchBodies();
    WatchCamera();
    WatchCutscene();
    WatchMemory();
}

void Playthrough::RunFor(float seconds) {
    // The time is rounded to whole frames once, up front: at 60 frames a second, 0.02 s is 1.2
    // frames and runs one, and 0.005 s runs none.
    for (int frames = RoundToInt(seconds * options.fps); frames > 0; --frames)
        RunFrame();
}

void Playthrough::WatchSwallowing() {
    World::ForEachRunning<FallState>([&](FallState& thing) {
        // A thing stays in the hole for many frames, but `emplace` succeeds only on the first, so
        // it is counted and logged once.
        if (thing.GetInHole() && _swallowed.emplace(thing).second) {
            // Counted apart from the set, whose size drops when WatchCamera clears out the things
            // that are gone.
            ++_swallowedCount;
            _lastProgress = Time::UnscaledNow();
            Log::Info("{:.1f} s: swallowed {}{}", Time::UnscaledNow(), thing.Owner().Path(),
                      RM::holeScale ? fmt::format(", by a hole of radius {:.2f}", RM::holeScale->GetTransformScale())
                                    : "");
        }
    });
}

void Playthrough::WatchBodies() {
    std::uint64_t hash = FNV_BASIS;
    World::ForEachRunning<Rigidbody>([&](const Rigidbody& body) {
        const Vector3 p = body.Owner().Position();
        const Quaternion q = body.Owner().Rotation();
        for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
            // The error passes through the session's log handler and so fails the verdict. The
            // line is the same every frame, so a body that stays NaN counts once.
            if (std::isnan(value))
                Log::Error("The pose of '{}' is NaN", body.Owner().Path());
            // Exact bits in the order of the visit: two runs agree only if the same poses come in
            // the same order, and even 0 and -0 differ.
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * FNV_PRIME;
        }
        // Set inside the loop on purpose: a frame without bodies leaves the last hash standing
        // instead of resetting it to the basis.
        _stateHash = hash;
    });
}

void Playthrough::WatchCamera() {
    const Ref<CameraManager> director = RM::cameraManager;
    const Ref<Camera> shot = director ? director->GetCurrentTarget() : nullptr;
    // The scene is compared too, because two scenes may both have no shot, and the second would
    // otherwise never get its picture.
    if (shot != _shot || _scene != Scenes::ActiveName()) {
        _shot = shot;
        _scene = Scenes::ActiveName();
        std::erase_if(_swallowed, [](const Ref<FallState>& thing) { return !thing; });
        _lastProgress = _restingSince = Time::UnscaledNow();
        _shotSeen = false;
    }

    // A camera that is always moving counts as resting, or its shot would never be pictured.
    const bool moving = director && director->GetMoving() && !director->GetIsAlwaysMoving();
    if (moving || (RM::sceneManager && RM::sceneManager->GetIsLoadingScene()))
        _restingSince = Time::UnscaledNow();
    // The exchange is reached only after the wait is over, so `_shotSeen` turns true with the
    // picture and blocks a second one until the shot or scene changes.
    if (Time::UnscaledNow() - _restingSince > SETTLING_SECONDS && !std::exchange(_shotSeen, true)) {
        Photograph(director ? fmt::format("shot{}", director->GetIndex()) : "screen");
        if (onShot)
            onShot();
    }
}

void Playthrough::WatchCutscene() {
    // Most cutscene shots ease on for as long as they hold, so the camera never rests for the shot pictures.
    if (options.shotsFolder.empty())
        return;
    const Ref<GameCutscene> playing = GameCutscene::GetCurrentCutscene();
    if (playing != _cutscene) {
        _cutscene = playing;
        _cutsceneSince = Time::Now();
        _cutsceneShot = 0;
    }
    if (!playing)
        return;
    // Each shot is due at the sum of the holds before it plus half its own: holds of 2 and 4 s
    // give pictures at 1 s and at 2 + 2 = 4 s.
    float start = 0;
    for (std::size_t i = 0; i < playing->shots.size(); ++i) {
        const float hold = playing->shots[i].holdTime;
        if (i == _cutsceneShot && Time::Now() - _cutsceneSince >= start + hold / 2) {
            Photograph(fmt::format("{}-{}", playing->Owner().Path(), i));
            // The loop goes on with the next shot, so if one long frame passes two midpoints, both
            // shots still get a picture, though of the same frame.
            ++_cutsceneShot;
        }
        start += hold;
    }
}

void Playthrough::WatchMemory() {
    if (!options.memory)
        return;
    const float now = Time::UnscaledNow();
    // The old scene's line is printed before its figures are overwritten. On the first frame there
    // is no old scene, and ReportMemory prints nothing.
    if (_memory.scene != Scenes::ActiveName()) {
        ReportMemory();
        _memory.scene = Scenes::ActiveName();
        _memory.since = now;
        _memory.nextHeapReading = now + HEAP_READING_SECONDS;
        _memory.arrival = _memory.most = MemoryUse::Now();
        return;
    }
    // The resident size is read every frame, unlike the heap figures below, which wait for their
    // next reading.
    _memory.most.residentMiB = std::max(_memory.most.residentMiB, MemoryUse::ResidentNow().residentMiB);
    if (now >= _memory.nextHeapReading) {
        _memory.nextHeapReading = now + HEAP_READING_SECONDS;
        const MemoryUse reading = MemoryUse::Now();
        _memory.most.heapMiB = std::max(_memory.most.heapMiB, reading.heapMiB);
        _memory.most.objects = std::max(_memory.most.objects, reading.objects);
        _memory.most.sounds = std::max(_memory.most.sounds, reading.sounds);
    }
}

void Playthrough::ReportMemory() const {
    if (_memory.scene.empty())
        return;
    const MemoryUse& most = _memory.most;
    fmt::print(R"(memory in {}, {:.1f} to {:.1f} s: {{{}, "most": {{"heapMiB": {:.3f}, "residentMiB": {:.1f}, )"
               R"("objects": {}, "sounds": {}}}, "peakMiB": {:.1f}}})"
               "\n",
               _memory.scene, _memory.since, Time::UnscaledNow(), _memory.arrival.Json(), most.heapMiB,
               most.residentMiB, most.objects, most.sounds, MemoryUse::ResidentNow().peakMiB);
    // When stdout goes to a pipe or file it is buffered in full; flushing brings the line out as
    // soon as the scene ends.
    std::fflush(stdout);
}

void Playthrough::Photograph(std::string_view label) {
    if (options.shotsFolder.empty())
        return;
    std::filesystem::create_directories(options.shotsFolder);
    // The running number keeps the files in the order they were taken and their names distinct
    // when a label comes up again.
    std::string file = fmt::format("{:03}-{}-{}.png", _pictures++, _scene, label);
    std::ranges::replace(file, '/', '-'); // A label may be an object's path.
    Graphics::Capture().SavePng(options.shotsFolder / file);
    ReportTexts(file);
}

void Playthrough::ReportTexts(std::string_view picture) {
    const Ref<Camera> hud = RM::hudCamera;
    if (!hud)
        return;
    World::ForEachRunning<StyledText>([&](StyledText& text) {
        if (text.Owner().Layer() != Layer::HUD || !text.IsVisible() || text.PlainText().empty())
            return;
        const Bounds bounds = text.WorldBounds();
        const Vector3 low = hud->WorldToViewportPoint(bounds.Min()), high = hud->WorldToViewportPoint(bounds.Max());
        // Viewport coordinates run from 0 to 1, so with the slack a text may stick out by 0.002,
        // about 1.4 pixels on a height of 720.
        const auto inside = [](float v) { return v > -EDGE_SLACK && v < 1 + EDGE_SLACK; };
        if (!inside(low.x) || !inside(high.x) || !inside(low.y) || !inside(high.y))
            fmt::print("{}: the screen's edge cuts '{}' ({})\n", picture, text.PlainText(), text.Owner().Path());
        // The height as drawn, after fitting and scaling: 0.5 shrunk by 0.6 is 0.30 and is
        // reported. The allowance of 0.005 passes whatever would print as 0.32, such as 0.317.
        const float type = text.size * text.FitScale() * text.Owner().WorldScale().y;
        if (type < SMALLEST_TYPE - 0.005f)
            fmt::print("{}: '{}' is {:.2f} high ({})\n", picture, text.PlainText(), type, text.Owner().Path());
    });
    for (const std::string& clash : Overlaps::Find(InterfaceParts(*hud), ShotSubjects(), hud->PixelRect()))
        fmt::print("{}: {}\n", picture, clash);
}

double Playthrough::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _began).count();
}

double Playthrough::PeakMiB() {
    return MemoryUse::ResidentNow().peakMiB;
}

bool Playthrough::Judge(const std::function<void()>& play, const std::function<std::string()>& moreFields) {
    bool won = true;
    try {
        play();
    } catch (const std::exception& loss) {
        // Printed directly, as the session's own log handler does, so the loss is not added to
        // `errors`; it fails the run through `won`.
        Log::Print(Log::Level::Error, loss.what());
        won = false;
    }

    ReportMemory(); // Of the scene where it ended.
    const bool ok = won && _session.Faults() == 0;
    // `moreFields` gives bare `"key": value` pairs, since the comma before them is added here. It
    // is called after a lost play too, and anything it prints comes out ahead of this line. The
    // hash is a string because many JSON readers keep numbers as doubles, which cannot hold 64
    // bits exactly.
    fmt::print(
        R"({{"ok": {}, "gameSeconds": {:.1f}, "wallSeconds": {:.2f}, "swallowed": {}, "errors": {}, "warnings": {}, )"
        R"("peakMiB": {:.0f}, "stateHash": "{:016x}"{}}})"
        "\n",
        ok, Time::UnscaledNow(), WallSeconds(), _swallowedCount, _session.Errors(), _session.Warnings(), PeakMiB(),
        _stateHash, moreFields ? ", " + moreFields() : "");
    return ok;
}
