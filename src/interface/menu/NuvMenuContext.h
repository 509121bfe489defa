#pragma once

#include "platform/scene/Component.h"

class NuvMenu;

/// Shows one of its menus at a time, beginning with the title.
class NuvMenuContext final : public Component {
public:
    enum class MenuType { Title, Main, Deliveries, Staging, Results, Inventory, Shop, Options, Credits, Texting };

    std::vector<Ref<NuvMenu>> _menus; ///< In the order of `MenuType`.

    void GoToMenu(MenuType newMenu);
    /// Empty when the list does not reach that far.
    Ref<NuvMenu> GetMenu(MenuType type) const;
    void Setup();

private:
    void OnStart() override;

    MenuType _currentMenu = MenuType::Title;
};

/// Switches the scene's context to one menu.
class NuvGotoMenuLink final : public Component {
public:
    NuvMenuContext::MenuType type = NuvMenuContext::MenuType::Title;

    void Do();
};
