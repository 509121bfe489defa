#pragma once

#include "platform/scene/Component.h"

/// Lets a scene's events jump to another scene, with no fade.
class LevelLink final : public Component {
public:
    std::string linkName;

    void LinkToLevel();

private:
    void OnStart() override;
};
