#pragma once

#include "platform/scene/Component.h"

class NuvHudStateButton;

/// The window from which any delivery is played again.
class NuvLevelSelect final : public Component {
public:
    Ref<NuvHudStateButton> navButtonBack;

    void SetLevelSelectWindow(bool show, bool animate);
};
