/*
 * Hides its menus at the start, then switches by leaving the current one and entering the next.
 */
#include "interface/menu/NuvMenuContext.h"

#include "core/RM.h"
#include "interface/menu/NuvMenu.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(NuvMenuContext, FIELDS(_menus), OPERATIONS(GoToMenu));
REGISTER_COMPONENT(NuvGotoMenuLink, FIELDS(type), OPERATIONS(Do));

void NuvMenuContext::OnStart() {
    RM::menuContext = this;
    Setup();
    GoToMenu(MenuType::Title);
}

void NuvMenuContext::Setup() {
    for (const Ref<NuvMenu> menu : _menus) {
        menu->Owner().SetActive(true);
        // Only the container is hidden, and at the start `OnExitMenu` runs here before a menu was
        // ever entered.
        menu->ExitMenu();
    }
}

void NuvMenuContext::GoToMenu(MenuType newMenu) {
    NuvMenu& next = *GetMenu(newMenu);
    // The title is current from the beginning, so at the start it is left a second time and then
    // entered. Asking for the current menu likewise leaves and re-enters it.
    GetMenu(_currentMenu)->ExitMenu();
    _currentMenu = newMenu;
    next.EnterMenu();
}

Ref<NuvMenu> NuvMenuContext::GetMenu(MenuType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _menus.size() ? _menus[index] : nullptr;
}

void NuvGotoMenuLink::Do() {
    World::Find<NuvMenuContext>()->GoToMenu(type);
}
