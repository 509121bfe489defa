#pragma once

#include "platform/scene/Component.h"

class Animator;

/// The vault behind the claw machine. Its secret is kept while the game runs, never saved: the door opens the next
/// time a place with a vault starts.
class HQVaultManager final : public Component {
public:
    Ref<Animator> vaultDoorAnimator; ///< Has the state "vaultDoorOpen".
    EventList onSecretUnlocked;

    static inline bool secretUnlocked = false;

    /// Tells the vault of the loaded place, if there is one.
    static void Unlock();
    void OnSecretUnlocked();
    static void ResetSecret() { secretUnlocked = false; }

private:
    void OnStart() override;
};
