#include "hole/input/GamepadCursor.h"

#include "core/RM.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/HoleScale.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/windows/NuvPopup.h"
#include "platform/input/Input.h"
#include "platform/input/pointer/PointerEvents.h"
#include "platform/render/Screen.h"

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
    if (!holeIsOpen && RM::nuvQuadcopterController && !RM::nuvQuadcopterController->GetUIActive())
        Save();

    const Vector2 stick{Input::Axis("Horizontal"), Input::Axis("Vertical") * VERTICAL_GAIN};
    _inertia = Lerp(_inertia, stick, responsiveness * Time::UnscaledDelta());
    const float pixelsPerSecond = speed * _sensitivity * DiagonalFactor(stick) * ScreenSize().y / REFERENCE_HEIGHT;
    _position += Vector3(_inertia, 0) * (pixelsPerSecond * Time::UnscaledDelta());
    _position = glm::clamp(_position, Vec3::ZERO, ScreenSize());

    if (IsFlyingDrone())
        Center();
}

void GamepadCursor::SendInterfaceEvents(TouchType type) {
    const std::vector<Ref<SceneObject>> before = std::exchange(_elementsUnder, PointerEvents::Raycast(_position));
    const auto send = [this](Ref<SceneObject> element, PointerEvent event) {
        if (element)
            PointerEvents::Send(*element, event, _position);
    };

    for (const Ref<SceneObject> element : _elementsUnder) {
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
    _sensitivity = 0.5f + InverseLerp(0, 4, static_cast<float>(sensitivity));
}
