#pragma once

#include "platform/scene/Component.h"

// Markers, with no behaviour.

/// Looks swallowable, but is not.
class FakeFallState final : public Component {};
/// Is being eaten.
class EatingLoop final : public Component {};
/// Combines with something else in the hole; the rules are in `HoleContents`.
class Combinations final : public Component {};
