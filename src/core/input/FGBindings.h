#pragma once

#include "core/input/FGPlayerActions.h"
#include "platform/scene/Component.h"

/// Owns the player's actions while it is enabled: `RM::bindings->playerActions->Pause`.
class FGBindings final : public Component {
public:
    Ref<FGPlayerActions> playerActions;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::unique_ptr<FGPlayerActions> _ownedActions;
};
