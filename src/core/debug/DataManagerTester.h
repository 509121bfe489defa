#pragma once

#include "platform/scene/Component.h"

/// A panel for trying out the saving of preferences. It is always on, so no shipped scene holds one.
class DataManagerTester final : public Component {
    void OnPanels() override;
};
