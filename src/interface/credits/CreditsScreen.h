#pragma once

#include "platform/scene/Component.h"

class StyledText;

/// Scrolls a block of credits through a level, then returns to the title.
class CreditsScreen final : public Component {
public:
    Ref<SceneObject> creditsBox;
    Ref<StyledText> creditsText; ///< Hidden while the game is paused.
    Ref<SceneObject> creditsStart, creditsEnd;
    float preCreditDelay = 1;    ///< Seconds.
    float creditScrollTime = 10; ///< Seconds, unless the player hurries it.
    bool returnToTitle = true;
    EventList onEnd;
    bool autoPlay = false;

    void Play();
    void End();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Scroll();
    Routine PlayDelay(float seconds);

    float scrollTimer = 0;
    bool isPlaying = false;
    bool isEnding = false;
};
