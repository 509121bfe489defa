#pragma once

#include "platform/scene/Component.h"

#include <string>

class ButtonToCam;

/// Gives the camera shot on its object a name by which conversations can call for it.
class NuvDialogShot final : public Component {
public:
    std::string shotID;

    Ref<ButtonToCam> BTC() const;
    void DoBtc() const;
    /// Names the object after the shot.
    void UpdateName();
};
