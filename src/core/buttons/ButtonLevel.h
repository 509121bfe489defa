#pragma once

#include "core/buttons/Button.h"

/// Leaves the scene, once: for the queued scene, for one of its own, or by completing the level.
class ButtonLevel final : public Button {
public:
    std::string levelOverride; ///< Queued by the press, if not empty.
    bool completeLevelOnDo = false;
    float delay = 0;                   ///< Seconds from the press to the change.
    std::string textTransitionContent; ///< Shown on a card during the change, if not empty.

    void Do() override;
    void DoLevelChange();

private:
    bool doing = false;
};
