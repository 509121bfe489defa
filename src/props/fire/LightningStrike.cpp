/*
 * Makes an electric arc jump from conductor to conductor until its energy runs out. While a link
 * has time left, each update looks for the nearest conductor, strikes it and hands it the list of
 * the links before it. That list keeps the refills flowing one way.
 */
#include "props/fire/LightningStrike.h"

#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(LightningStrike, FIELDS(oneTime, lifetime, maxDist), OPERATIONS(RefillEnergy));

namespace {
constexpr float ARC_WIDTH = 0.08f;
constexpr Color ARC_COLOR{1, 1, 0.55f, 1};
} // namespace

void LightningStrike::OnCreate() {
    RefillEnergy();
    line = Get<LineRenderer>();
    if (!line) {
        line = Owner().Add<LineRenderer>();
        line->SetWidth(ARC_WIDTH);
        line->startColor = line->endColor = ARC_COLOR;
    }
    line->SetEnabled(false);
    // With a reach above 0, an owner that is itself a conductor is its own nearest at distance 0,
    // so this strike lands on itself. It reaches for others from its first update.
    Strike(NearestConductor(true));
}

void LightningStrike::OnUpdate() {
    if (currentTime > 0) {
        // A link that went on striking itself would never run down.
        Strike(NearestConductor(false));
        DrawArc();
        currentTime -= Time::Delta();
    } else if (oneTime) {
        line->SetEnabled(false);
        DestroyComponent();
    } else {
        RefillEnergy();
    }
}

Ref<SceneObject> LightningStrike::NearestConductor(bool includeSelf) const {
    Ref<SceneObject> nearest;
    // Compared with squared distances: 4 reaches conductors less than 2 units away.
    float nearestSquared = maxDist;
    for (const Ref<SceneObject> conductor : World::FindAllWithTag("conductor")) {
        const Ref<LightningStrike> other = conductor->Get<LightningStrike>();
        const bool feedsThis = (other && other->target == Owner()) || std::ranges::count(_upstream, conductor) > 0;
        if (feedsThis || (!includeSelf && conductor == Owner()))
            continue;
        if (const float squared = LengthSquared(conductor->Position() - Owner().Position()); squared < nearestSquared) {
            nearest = conductor;
            nearestSquared = squared;
        }
    }
    return nearest;
}

void LightningStrike::Strike(Ref<SceneObject> conductor) {
    // With nothing in reach, the old target stays and updates still draw the arc to it.
    if (!conductor)
        return;
    // Set before the next link is added, so that a search made during its creation already skips
    // this one.
    target = conductor;
    Log::Info("Strike!!");
    line->SetEnabled(true);
    DrawArc();
    if (target->Get<LightningStrike>())
        Log::Info("Filling other!");

    LightningStrike& next = target->GetOrAdd<LightningStrike>();
    next.RefillEnergy();
    if (&next != this) {
        // Replaced rather than extended, so repeated strikes do not lengthen it. In a chain A, B,
        // C, the list of B is {A} and that of C is {A, B}.
        next._upstream = _upstream;
        next._upstream.push_back(Owner());
    }
}

void LightningStrike::DrawArc() const {
    if (target)
        line->positions = {Owner().DrawPosition(), target->DrawPosition()};
}
