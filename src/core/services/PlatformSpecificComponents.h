#pragma once

#include "platform/scene/Component.h"

/// Strips a scene, at its start, of what is meant for other kinds of device.
class PlatformSpecificComponents final : public Component {
public:
    enum class Platform { Desktop, Console, Mobile };

    /// Components and objects that exist only on the listed platforms.
    struct PlatformSpecificComponentSet {
        std::vector<Ref<Component>> _componentsDisable;
        std::vector<Ref<SceneObject>> _gameObjectsDisable;
        std::vector<Platform> _platforms;

        void Execute() const;
    };

    std::vector<PlatformSpecificComponentSet> _sets;

private:
    void OnStart() override;
};
