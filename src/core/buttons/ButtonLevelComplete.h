#pragma once

#include "core/buttons/Button.h"

/// Completes the level and closes the hole. It works once, until it is reset.
class ButtonLevelComplete final : public Button {
public:
    void Do() override;
    void Reset() { used = false; }

private:
    bool used = false;
};
