#pragma once

#include "interface/options/NuvOptionBox.h"

struct NuvResolution {
    int width = 0, height = 0; ///< Pixels.

    std::string ToString() const;
    friend bool operator==(NuvResolution, NuvResolution) = default;
};

/// Lists the display's sizes, changes size and screen mode, and brings the player's choice back in the next run.
class NuvResolutionManager final : public Component {
public:
    /// Each size once, whatever its refresh rates.
    const std::vector<NuvResolution>& BasicResolutions();
    std::vector<NuvOption<NuvResolution>> GetResolutionOptions();
    static NuvResolution GetCurrentResolution();

    /// Takes a few frames, and replaces a change that is under way.
    void SetResolution(NuvResolution res, bool fullscreen, std::function<void()> onComplete = {});

    /// Applies the size and mode that the player last chose, if any.
    static void RestoreSavedChoice();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine WaitForScreenChange(NuvResolution res, bool fullscreen, std::function<void()> onComplete);

    std::vector<NuvResolution> basicResolutions;
    RoutineHandle _screenChangeRoutine;
};
