#pragma once

#include "platform/scene/Component.h"

/// Otis's radio, saved for last, wins the place at once and earns an achievement. The place's collection events say
/// when the radio is in and when everything else is.
class OtisRadioAchievement final : public Component {
public:
    void OnCollectedEverythingButRadio();
    void OnCollectedRadio() { _collectedRadio = true; }

private:
    bool _collectedRadio = false;
};
