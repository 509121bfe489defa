/*
 * Two one-shot events around a mouse. The hole hides its mouse on creation, polls its traps each
 * frame, and on success shows the mouse and enters its fall state among the game's collectibles.
 * The shelf waits for a tagged body to enter its trigger, keeps it in `mouse`, and slides it
 * between two points while it is held still. `trapsGone` and the shelf's `mouse` are the latches
 * that stop a repeat.
 */
#include "levels/frittleshop/MouseHole.h"

#include "core/RM.h"
#include "core/level/Game.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MouseHole, FIELDS(mouse, traps, trapsGone), OPERATIONS(TestTraps, OnTrapsGone));
REGISTER_COMPONENT(MouseOnShelf, FIELDS(mouse, animStartPoint, animEndPoint, animTime), OPERATIONS(OnCollectMouse));

namespace {

constexpr float TRAP_GONE_Y = -0.1f;

} // namespace

void MouseHole::OnCreate() {
    if (mouse)
        mouse->SetActive(false);
    else
        Log::Warning("The mouse hole {} has no mouse", Owner().Name());
}

void MouseHole::OnUpdate() {
    if (!trapsGone && TestTraps())
        OnTrapsGone();
}

bool MouseHole::TestTraps() {
    // A trap that no longer exists counts as gone.
    for (const Ref<SceneObject> trap : traps)
        if (trap && trap->Position().y > TRAP_GONE_Y)
            return false;
    // The test sets the latch itself, so a caller that gets true must also call OnTrapsGone:
    // OnUpdate will not.
    trapsGone = true;
    return true;
}

void MouseHole::OnTrapsGone() {
    Log::Info("Traps gone");
    if (!mouse)
        return;
    mouse->SetActive(true);
    // Hidden while the level counted what it must win, a wanted mouse counts from the moment it comes out.
    const Ref<FallState> fallState = mouse->Get<FallState>();
    // The search keeps a mouse that is already listed from being counted twice.
    if (fallState && RM::game && std::ranges::find(RM::game->collectibles, fallState) == RM::game->collectibles.end())
        RM::game->AddCollectible(fallState);
}

void MouseOnShelf::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (mouse || !body || !body->Owner().HasTag("mouse"))
        return;
    mouse = body->Owner();
    OnCollectMouse();
}

void MouseOnShelf::OnCollectMouse() {
    if (!mouse || !animStartPoint || !animEndPoint) {
        Log::Warning("The shelf {} needs a mouse and both of its points", Owner().Name());
        return;
    }
    Log::Info("Collected mouse!");
    Extensions::HoldStill(mouse, true);
    mouse->SetPosition(animStartPoint->Position());
    StartRoutine(SlideRoutine());
}

Routine MouseOnShelf::SlideRoutine() {
    Tween::MoveTo(mouse, animEndPoint->Position(), animTime).Eased(EaseType::EaseInOutQuad);
    // Lasts as long as the tween, so the mouse is let go only at the end of its slide.
    co_await Seconds(animTime);
    Extensions::HoldStill(mouse, false);
}
