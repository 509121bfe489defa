/*
 * Holds the launch permission and passes its changes on to the gear and the HUD. Setup reads the
 * level's delivery once, as soon as the level settings exist, and without a delivery the lock
 * keeps its value.
 */
#include "hole/launch/AbilitiesManager.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "hole/HoleScale.h"
#include "hole/launch/HoleLaunchGear.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/scene/Register.h"

// Early, so that a level's script can unlock the launch when it starts.
REGISTER_COMPONENT(AbilitiesManager, PRIORITY(-10), OPERATIONS(SetLaunchForceLocked, HideHole, ShowHole));

void AbilitiesManager::OnStart() {
    RM::abilitiesManager = this;
    Setup();
}

void AbilitiesManager::OnUpdate() {
    if (!_setup)
        Setup();
}

void AbilitiesManager::Setup() {
    if (!RM::levelSettings)
        return;
    if (const Ref<NuvDelivery> delivery = RM::levelSettings->deliveryData)
        _launchForceLocked = !delivery->permitsLaunch;
    _setup = true;
}

void AbilitiesManager::SetLaunch(bool active, Ref<SceneObject> topObject, bool goingIn) {
    if (_launchForceLocked)
        return;
    // The gear goes first: it slides only if the new state differs from launchUnlocked, so writing
    // the flag earlier would make it snap.
    RM::launchGear->SetLaunchGear(active, true);
    launchUnlocked = active;
    RM::gameUI->SetHoleUI(active, true);
    RM::gameUI->SetNewHoleObject(active ? topObject : nullptr, goingIn);
}

void AbilitiesManager::HideHole() {
    RM::holeScale->Hide();
}

void AbilitiesManager::ShowHole() {
    RM::holeScale->Show();
}
