/*
 * Draws a short-lived line and writes a log entry for each point of a new contact, while debug
 * mode is on. The colour is worked out once from the relative speed, and all points of that
 * contact share it.
 */
#include "props/testers/RigidbodyDetective.h"

#include "core/Globals.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(RigidbodyDetective);

namespace {

constexpr float REDDEST_SPEED = 30;
constexpr float RAY_SECONDS = 0.65f, RAY_WIDTH = 0.03f;

void ShowRay(const ContactPoint& touch, Color color) {
    LineRenderer& ray = World::Create("Contact Ray").Add<LineRenderer>();
    ray.positions = {touch.point, touch.point + touch.normal};
    ray.SetWidth(RAY_WIDTH);
    ray.startColor = ray.endColor = color;
    // Each ray is an object of its own, so without this they would pile up in the scene.
    ray.Owner().DestroyAfter(RAY_SECONDS);
}

} // namespace

void RigidbodyDetective::OnContactEnter(const Contact& contact) {
    if (!Globals::debugMode)
        return;
    // A speed of 15 is half of the reddest, and gives an even mix of the two colours.
    const Color color = Lerp(Color::BLUE, Color::RED, Length(contact.relativeVelocity) / REDDEST_SPEED);
    for (std::size_t i = 0; i < contact.points.size(); ++i) {
        ShowRay(contact.points[i], color);
        Log::Often("<b>Contact</b> {}: {}", i, contact.other.Owner().Name());
    }
}
