/*
 * Moves a cursor by the stick, holds it to a focused button or near the hole, and sends pointer
 * events to the interface elements beneath it. Update settles the position in a fixed order, each
 * step correcting the one before: movement, focus, leash, screen edge, and last the centring for
 * the drone. SendInterfaceEvents should follow it, since it raycasts from the settled position and
 * compares the result with the elements of its previous call.
 */
#include "hole/input/GamepadCursor.h"

#include "core/RM.h"
#include "dialogue/NuvDialogSystem.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/windows/NuvPopup.h"
#include "platform/input/Input.h"
#include "platform/input/pointer/PointerEvents.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "presentation/cutscenes/GameCutscene.h"

namespace {

constexpr float REFERENCE_HEIGHT = 600;
constexpr float VERTICAL_GAIN = -0.925f;
constexpr int REACH_RINGS = 2, REACH_SPOKES = 8;

Vector3 ScreenSize() {
    return {Screen::Width(), Screen::Height(), 0};
}

bool IsFlyingDrone() {
    return RM::nuvQuadcopterController && RM::nuvQuadcopterController->GetUIActive() && RM::pauseMenu &&
           !RM::pauseMenu->GetIsPaused() && RM::nuvpopup && !RM::nuvpopup->GetIsShowing();
}

bool Has(const std::vector<Ref<SceneObject>>& elements, Ref<SceneObject> element) {
    return std::ranges::find(elements, element) != elements.end();
}

} // namespace

std::vector<Vector3> GamepadCursor::PointsAround(Vector3 centre) {
    std::vector<Vector3> points;
    for (int ring = 1; ring <= REACH_RINGS; ++ring) {
        // On a screen 1000 pixels high the rings have radii of 14 and 28 pixels, with a point
        // every 45 degrees. The centre itself is not among them.
        const float radius = REACH * Screen::Height() * static_cast<float>(ring) / REACH_RINGS;
        for (int spoke = 0; spoke < REACH_SPOKES; ++spoke) {
            const float angle = glm::two_pi<float>() * static_cast<float>(spoke) / REACH_SPOKES;
            points.push_back(centre + Vector3(std::cos(angle), std::sin(angle), 0) * radius);
        }
    }
    return points;
}

void GamepadCursor::Update(float speed, float responsiveness) {
    const bool holeIsOpen = RM::holeScale && RM::holeScale->GetScale() > 0;
    // Saved on each such frame, so that Recall returns to the last place the cursor had while the
    // hole was closed and the drone's interface was off.
    if (!holeIsOpen && RM::nuvQuadcopterController && !RM::nuvQuadcopterController->GetUIActive())
        Save();

    const std::span<const Input::Steering> steering = Input::SteeringOverFrame();
    const bool handMoved =
        std::ranges::any_of(steering, [](const Input::Steering& span) { return span.axes != Vector2{}; });
    // Scaled by the screen's height: on one 1200 pixels high the cursor moves twice as many
    // pixels, and so crosses the same share of it.
    Move(speed * _sensitivity * ScreenSize().y / REFERENCE_HEIGHT, responsiveness);
    // Runs after Move, so that leftover inertia cannot carry the cursor off a focused button.
    FollowFocus(handMoved);
    KeepNearTheHole();
    KeepOnScreen();

    if (IsFlyingDrone())
        Center();
}

// The inertia follows the stick exponentially, and each span of the frame in which the stick held still is integrated
// exactly: however the frame cuts the hold, the cursor ends where it would have at any other frame rate.
void GamepadCursor::Move(float pixelsPerSecond, float responsiveness) {
    // Kept above zero because the travel is divided by it.
    const float rate = std::max(responsiveness, 1e-3f);
    for (const Input::Steering& span : Input::SteeringOverFrame()) {
        const Vector2 stick{span.axes.x, span.axes.y * VERTICAL_GAIN};
        const float kept = std::exp(-rate * span.seconds);
        // The integral of the inertia over the span, which needs the inertia from before the next
        // line. From rest, with the stick at 1, a rate of 10 and a span of 0.1 seconds, kept is
        // 0.368, the travel 0.037 and the new inertia 0.632.
        const Vector2 travel = stick * span.seconds + (_inertia - stick) * ((1 - kept) / rate);
        _inertia = stick + (_inertia - stick) * kept;
        _position += Vector3(travel, 0) * (pixelsPerSecond * DiagonalFactor(stick));
    }
}

void GamepadCursor::Focus(SceneObject& button, Ref<Camera> camera) {
    _focus = button;
    _focusCamera = camera;
    // Drift from before the focus must not resume once the focus ends.
    _inertia = {};
    FollowFocus(false);
}

void GamepadCursor::FollowFocus(bool handMoved) {
    // Any of these ends the focus for good; a button that is switched on again needs a new call to
    // Focus.
    if (!_focus || !_focusCamera || handMoved || !_focus->IsActive()) {
        _focus = nullptr;
        return;
    }
    const Ref<Collider> collider = _focus->Get<Collider>();
    const Vector3 middle = collider ? collider->WorldBounds().center : _focus->Position();
    const Vector3 seen = _focusCamera->WorldToScreenPoint(middle);
    // A button behind the camera has no useful screen point, so the cursor waits where it is and
    // keeps its focus.
    if (seen.z > 0)
        _position = {seen.x, seen.y, 0};
}

bool GamepadCursor::CarriesTheHole() {
    const bool paused = RM::pauseMenu && RM::pauseMenu->GetIsPaused();
    const bool asking = RM::nuvpopup && RM::nuvpopup->GetIsShowing();
    const bool talking = RM::nuvDialogSystem && RM::nuvDialogSystem->GetIsDialogSystemRunning();
    const bool flying = RM::nuvQuadcopterController && RM::nuvQuadcopterController->GetUIActive();
    return RM::holeScale && RM::holeScale->GetScale() > 0 && RM::holeMovement &&
           !RM::holeMovement->GetDisableMovement() && RM::mainCamera && !paused && !asking && !talking && !flying &&
           !GameCutscene::IsAnyPlaying();
}

// The same stick pushes the hole and the cursor, at speeds of their own, and walls stop only the hole: a cursor that
// ran on would leave the player hunting for it.
void GamepadCursor::KeepNearTheHole() {
    if (!CarriesTheHole())
        return;
    const Vector3 hole = RM::mainCamera->WorldToScreenPoint(RM::holePos);
    const Vector2 size(ScreenSize());
    // With the hole out of view the leash is dropped, as it would drag the cursor to a point that
    // the player cannot see.
    if (hole.z <= 0 || hole.x < 0 || hole.y < 0 || hole.x > size.x || hole.y > size.y)
        return;
    const Vector2 away = Vector2(_position) - Vector2(hole);
    // At a height of 1000 pixels the leash is 300: a cursor 400 to the right of the hole is put
    // back to 300, in the same direction.
    const float leash = LEASH * size.y;
    if (Length(away) > leash)
        _position = Vector3(Vector2(hole) + Normalized(away) * leash, 0);
}

// The whole disc shows, however long the stick is held towards an edge.
void GamepadCursor::KeepOnScreen() {
    const Vector3 margin(std::min(REACH * ScreenSize().y, ScreenSize().x / 2), REACH * ScreenSize().y, 0);
    // The upper bound is never let below the lower one, which a clamp requires, even on a screen
    // narrower than the disc.
    _position = glm::clamp(_position, margin, glm::max(ScreenSize() - margin, margin));
}

void GamepadCursor::SendInterfaceEvents(TouchType type) {
    if (type == TouchType::Down)
        _focus = nullptr;
    // Raycasts anew while handing back the elements of the last call, which the Enter and Exit
    // tests need.
    const std::vector<Ref<SceneObject>> before = std::exchange(_elementsUnder, PointerEvents::Raycast(_position));
    const auto send = [this](Ref<SceneObject> element, PointerEvent event) {
        // An element remembered from the last call may be gone by now.
        if (element)
            PointerEvents::Send(*element, event, _position);
    };

    for (const Ref<SceneObject> element : _elementsUnder) {
        // A press submits at once, and Down follows on each held frame. Enter is left for calls
        // without a press, so an element first reached during a hold gets Down instead.
        if (type == TouchType::Down)
            send(element, PointerEvent::Submit);
        else if (type == TouchType::Hold)
            send(element, PointerEvent::Down);
        else if (type == TouchType::Up)
            send(element, PointerEvent::Up);
        else if (!Has(before, element))
            send(element, PointerEvent::Enter);
    }
    for (const Ref<SceneObject> element : before)
        if (!Has(_elementsUnder, element))
            send(element, PointerEvent::Exit);
}

void GamepadCursor::Center() {
    _position = ScreenSize() * 0.5f;
}

void GamepadCursor::SetSensitivity(int sensitivity) {
    // A setting of 0 gives half speed, 2 gives 1 and 4 gives 1.5.
    _sensitivity = 0.5f + InverseLerp(0, 4, static_cast<float>(sensitivity));
}
