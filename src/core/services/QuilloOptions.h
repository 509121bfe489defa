#pragma once

#include "platform/scene/Component.h"

/// Watches for a gamepad for the whole run, and gives a phone its full screen back when the game regains focus.
class QuilloOptions final : public Component {
public:
    static inline Ref<QuilloOptions> instance;

    bool gamepadEnable = false; ///< A real gamepad is connected.
    bool Xbox_One_Controller = false;

    /// A getter, despite its name.
    bool SetGamePad() const { return gamepadEnable; }
    /// True for an Xbox One pad, going by the length of the name that it reports.
    bool GetControllerType();

private:
    void OnCreate() override;
    Routine GamepadCheckRoutine();
};
