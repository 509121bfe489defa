#pragma once

#include "platform/scene/World.h"
#include "props/rockets/Rocket.h"

#include <algorithm>

// What the routes that fire fireworks out of the hole wait for: the fireworks stand's and the anthropology lab's.

/// Game seconds from a swallow to the burst of what it fires, with time to spare.
inline constexpr float LONGEST_FIREWORK_FLIGHT = 6;

/// A firework went down the hole alight, and has yet to go off.
inline bool FireworkOnItsWay() {
    const auto rockets = World::FindAll<Rocket>();
    return std::ranges::any_of(rockets,
                               [](Ref<Rocket> rocket) { return rocket->litButDontUpdate && !rocket->exploded; });
}
