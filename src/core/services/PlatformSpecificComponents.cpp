/*
 * Removes components and objects from a scene when the running kind of device is not on their
 * set's list. Each set is judged by itself when the component starts, through ApplicationUtil, so
 * a spoofed platform decides here too.
 */
#include "core/services/PlatformSpecificComponents.h"

#include "core/services/ApplicationUtil.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(PlatformSpecificComponents::PlatformSpecificComponentSet,
                FIELDS(_componentsDisable, _gameObjectsDisable, _platforms));
REGISTER_COMPONENT(PlatformSpecificComponents, FIELDS(_sets));

void PlatformSpecificComponents::OnStart() {
    for (const PlatformSpecificComponentSet& set : _sets)
        set.Execute();
}

void PlatformSpecificComponents::PlatformSpecificComponentSet::Execute() const {
    const Platform running = ApplicationUtil::IsMobile()    ? Platform::Mobile
                             : ApplicationUtil::IsConsole() ? Platform::Console
                                                            : Platform::Desktop;
    // An empty platform list matches nothing, so such a set is removed on every kind of device.
    // What goes is destroyed, not switched off.
    if (std::ranges::find(_platforms, running) != _platforms.end())
        return;
    for (const Ref<Component> component : _componentsDisable)
        component->DestroyComponent();
    for (const Ref<SceneObject> object : _gameObjectsDisable)
        object->Destroy();
}
