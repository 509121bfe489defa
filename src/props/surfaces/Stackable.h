#pragma once

#include "platform/scene/Component.h"

/// Marks something that is made to be piled up.
class Stackable final : public Component {};
