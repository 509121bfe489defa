#pragma once

#include "platform/scene/Component.h"

/// Eyes in the dark: its children show while a bunny is in its trigger and the hole keeps its distance.
class BunnyEyes final : public Component {
public:
    bool look = true; ///< A bunny is inside.

    void CheckLook();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause) override;

    void ShowEyes(bool show);
};
