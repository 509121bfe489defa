#pragma once

#include "platform/scene/Component.h"

/// Shows and hides the hint on how to throw things back out of the hole, as the level's events say.
class CatapultTutorial final : public Component {
public:
    void SetTutorial(bool set);
};
