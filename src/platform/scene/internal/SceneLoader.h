#pragma once

#include "platform/scene/Scenes.h"

#include <vector>

/// Carries out the loads asked of `Scenes`, at the points of the frame where that is safe.
class SceneLoader {
public:
    std::shared_ptr<SceneLoad> Request(std::string name, LoadMode mode);

    void RunLoads() { Run(LoadMode::Single); }
    void RunAdditiveLoads() { Run(LoadMode::Additive); }

    std::string activeName;
    std::vector<std::string> addedNames;
    Signal<const std::string&, LoadMode> loaded;
    Signal<> unloaded;

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
    };

    void Run(LoadMode mode);
    void Advance(const Pending& pending);
    void Activate(const Pending& pending);

    std::vector<Pending> _pending;
};
