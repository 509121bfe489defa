/*
 * Carries an unlocked secret over to the next start of a vault through a static flag.
 * OnSecretUnlocked sets the flag; OnStart plays the door's animation and clears it, so one unlock
 * opens the door at one start only.
 */
#include "finale/headquarters/HQVaultManager.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(HQVaultManager, FIELDS(vaultDoorAnimator, onSecretUnlocked), OPERATIONS(OnSecretUnlocked));

void HQVaultManager::Unlock() {
    if (const Ref<HQVaultManager> vault = World::Find<HQVaultManager>())
        vault->OnSecretUnlocked();
    else
        Log::Warning("The vault's secret was found in a place without a vault");
}

void HQVaultManager::OnSecretUnlocked() {
    onSecretUnlocked.Invoke();
    secretUnlocked = true;
}

void HQVaultManager::OnStart() {
    if (!secretUnlocked)
        return;
    if (vaultDoorAnimator)
        vaultDoorAnimator->Play("vaultDoorOpen");
    else
        Log::Error("{}: the vault has no door to open", Owner().Path());
    ResetSecret();
}
