/*
 * Runs a menu's own hook before its container changes, so `OnEnterMenu` comes before the container
 * appears and `OnExitMenu` before it goes.
 */
#include "interface/menu/NuvMenu.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvMenu, FIELDS(container), OPERATIONS(EnterMenu, ExitMenu));
REGISTER_COMPONENT(NuvMain, BASE(NuvMenu));
REGISTER_COMPONENT(NuvStaging, BASE(NuvMenu));
REGISTER_COMPONENT(NuvManager);
REGISTER_COMPONENT(NuvMapCursor);

void NuvMenu::EnterMenu() {
    OnEnterMenu();
    container->SetActive(true);
}

void NuvMenu::ExitMenu() {
    OnExitMenu();
    container->SetActive(false);
}
