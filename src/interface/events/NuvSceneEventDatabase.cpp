/*
 * Passes an id to the databases found in the world, each of which fires its events of that id,
 * duplicates included.
 */
#include "interface/events/NuvSceneEventDatabase.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_RECORD(NuvSceneEvent, FIELDS(id, triggerEvent, once));
REGISTER_COMPONENT(NuvSceneEventDatabase, FIELDS(events), OPERATIONS(TryInvoke));

void NuvSceneEvent::TryInvoke(std::string_view newID) {
    if (newID == id)
        Invoke();
}

void NuvSceneEvent::Invoke() {
    if (once && _triggered)
        return;
    // Set before the list runs, so that a list leading back to this id cannot fire a once-only
    // event again.
    _triggered = true;
    triggerEvent.Invoke();
}

void NuvSceneEventDatabase::Invoke(const std::string& sceneEventID) {
    for (const Ref<NuvSceneEventDatabase> database : World::FindAll<NuvSceneEventDatabase>())
        if (database)
            database->TryInvoke(sceneEventID);
}

void NuvSceneEventDatabase::TryInvoke(const std::string& newID) {
    for (NuvSceneEvent& event : events)
        event.TryInvoke(newID);
}
