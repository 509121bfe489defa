#pragma once

#include "platform/scene/Component.h"

/// A cop, who breaks a drone that it touches while it has its hands free.
class RaccoonCopGrabber final : public Component {
public:
    bool canGrab = true;
};
