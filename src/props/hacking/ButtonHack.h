#pragma once

#include "core/buttons/Button.h"
#include "platform/scene/EventList.h"

/// A world button that runs one hack for each press, even while another runs.
class ButtonHack final : public Button {
public:
    EventList onHackEvent; ///< When a hack completes.

    void Do() override;
};
