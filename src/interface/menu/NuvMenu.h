#pragma once

#include "platform/scene/Component.h"

/// One of the screens between which a `NuvMenuContext` switches.
class NuvMenu : public Component {
public:
    Ref<SceneObject> container; ///< Shown while this menu is the current one.

    void EnterMenu();
    void ExitMenu();

    virtual void OnEnterMenu() {}
    virtual void OnExitMenu() {}
};

// Markers, by which a scene tells its menus and their parts apart.

class NuvMain final : public NuvMenu {};
class NuvStaging final : public NuvMenu {};
class NuvManager final : public Component {};
class NuvMapCursor final : public Component {};
