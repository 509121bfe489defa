/*
 * Reads a map into pairs of actor and context, resolving each key to an actor asset and keeping
 * its value as text.
 */
#include "dialogue/script/NuvCharacterContextSet.h"

#include "dialogue/script/NuvDialogActor.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(NuvCharacterContextSet, "contexts");

void NuvCharacterContextSet::Read(const Node& node, Reader& reader) {
    for (const Node& entry : node.Entries())
        actorContexts.push_back({reader.Read<Ref<NuvDialogActor>>(entry.WithText(entry.Key())), entry.AsString()});
}
