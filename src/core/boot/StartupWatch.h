#pragma once

#include "platform/scene/Component.h"

/// Ends the run if damaged content keeps the game from starting, where the player would otherwise face a blank window
/// for ever. It goes by the outcome, so it does not matter which file is at fault; the log has named that one already.
class StartupWatch final : public Component {
public:
    /// Call it once the first scene has been asked for.
    static void Begin();

private:
    void OnStart() override { StartRoutine(WatchRoutine()); }
    Routine WatchRoutine();
};
