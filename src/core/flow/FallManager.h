#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// Runs the moment after a level: its customer falls down the shaft, and then the results open.
class FallManager final : public Component {
public:
    bool playResults = true;
    float resultsDelay = 3;           ///< Seconds.
    Ref<SceneObject> characterHolder; ///< Its first child is a placeholder.
    CueName fallingSound;

    /// Puts the customer of the delivery just completed in the placeholder's stead.
    void Setup();
    void PlayResults();

private:
    void OnStart() override;
};
