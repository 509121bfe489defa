#pragma once

#include "core/buttons/Button.h"

/// A cassette player whose play key goes down, once.
class ButtonCassettePlayer final : public Button {
public:
    Ref<SceneObject> button; ///< The key.
    Ref<SceneObject> arms;   ///< Unused.
    float yDist = 0;         ///< How far the key moves, up being positive.
    float time = 0;          ///< Seconds.
    bool spent = false;

    void Do() override;

private:
    void OnStart() override;
};
