/*
 * Follows the pointer from press to release and derives a drag and a swipe from the one `Stroke`
 * that each run keeps. `Update` reads the pointer that `Input::Update` has settled, so it must
 * come after it; the two getters return what it left behind.
 */
#include "platform/input/Gestures.h"

#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include <utility>

namespace {

// Distances are in screen heights, so that a gesture feels the same on any display.
constexpr float DRAG_DISTANCE = 0.015f;
constexpr float SWIPE_DISTANCE = 0.08f;
constexpr float SLOWEST_SWIPE_SECONDS = 0.6f;

struct Stroke {
    Vector2 start{};
    Vector2 last{};
    double startTime = 0;
    std::optional<Swipe> swipe;
    std::optional<Drag> drag;
};

} // namespace

const std::optional<Swipe>& Gestures::CurrentSwipe() {
    return PerRun<Stroke>().swipe;
}

const std::optional<Drag>& Gestures::CurrentDrag() {
    return PerRun<Stroke>().drag;
}

void Gestures::Update() {
    Stroke& stroke = PerRun<Stroke>();
    const ButtonState& pointer = Input::Pointer();
    stroke.swipe.reset();
    // The frame of the release still passes, so that `Ended` is seen once before the drag is
    // dropped.
    if (!pointer.IsPressed() && !pointer.WasReleased())
        return stroke.drag.reset();

    const Vector2 position(Input::PointerPosition());
    if (pointer.WasPressed())
        stroke = {position, position, Time::PreciseUnscaledNow(), {}, {}};

    const Vector2 travel = position - stroke.start;
    const float distance = Length(travel) / static_cast<float>(Screen::Height());
    const Vector2 delta = position - std::exchange(stroke.last, position);

    // A drag goes on even when the pointer returns to its start. Its first delta is the whole
    // travel so far, so the deltas add up to the full distance.
    if (stroke.drag)
        stroke.drag = {pointer.IsPressed() ? Drag::Phase::Moved : Drag::Phase::Ended, position, delta};
    else if (pointer.IsPressed() && distance >= DRAG_DISTANCE)
        stroke.drag = {Drag::Phase::Started, position, travel};

    const bool wasQuick = Time::PreciseUnscaledNow() - stroke.startTime <= SLOWEST_SWIPE_SECONDS;
    // Losing the focus also releases the pointer, which must not count as a swipe. On a screen
    // 1000 pixels high the stroke needs 80 pixels within 0.6 s.
    if (pointer.WasReleased() && Input::HasFocus() && wasQuick && distance >= SWIPE_DISTANCE)
        stroke.swipe = {stroke.start, position, Repeat(std::atan2(travel.y, travel.x) * RAD_TO_DEG, 360)};
}
