#pragma once

#include "platform/scene/Component.h"

/// A line of bare text that appears at the foot of the screen a little after the start.
class GUITitle final : public Component {
public:
    std::string levelGoal;

    void StartShowingText() { showText = true; }
    void StopShowingText() { showText = false; }

private:
    void OnStart() override;
    void OnPanels() override;

    bool showText = false;
};
