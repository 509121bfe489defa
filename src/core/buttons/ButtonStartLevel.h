#pragma once

#include "core/buttons/Button.h"

/// Starts the level, with its music and its first shot. Every press does so again.
class ButtonStartLevel final : public Button {
public:
    void Do() override;
};

/// Takes the presses that land on it, and does nothing with them.
class LevelPerspButton final : public Button {};
