#pragma once

#include "core/buttons/Button.h"

/// A developer's world button that reads the deliveries and the saved records afresh.
class ButtonDebugClearSave final : public Button {
public:
    void Do() override;
};
