#pragma once

#include "platform/scene/Component.h"

class StyledText;

/// A "press any button" prompt that leads to a fixed first scene.
class SceneTitleScreen final : public Component {
public:
    Ref<StyledText> startText;
    float delayBeforeInput = 2; ///< Seconds until the prompt shows.
    std::string sceneToGoTo = "scn_first_house";
    std::string sceneToGoToInFestivalMode = "scn_pottery_yard";

private:
    void OnStart() override { StartRoutine(PromptRoutine()); }

    Routine PromptRoutine();
};
