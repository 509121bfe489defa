#pragma once

#include "platform/scene/Component.h"

/// A panel with a button for every music track. It is always on, so no shipped scene holds one.
class MusicTester final : public Component {
public:
    int columns = 6;

private:
    void OnPanels() override;
};
