#pragma once

#include "platform/scene/Component.h"

/// The encyclopedia of swallowed objects.
class NuvInventoryManager final : public Component {
public:
    void SetInventoryWindow(bool show, bool force, bool fromPauseMenu);
    bool GetIsInventoryActive() const { return _inventoryActive; }

private:
    bool _inventoryActive = true;
};
