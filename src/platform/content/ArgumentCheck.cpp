/*
 * Looks up the names that content passes as arguments and warns of those it cannot find. Check
 * settles the kinds that have a lookup of their own and puts clip and state names on a list kept
 * in PerRun. CheckWaiting empties that list and searches the clip players in each target's tree.
 */
#include "platform/content/ArgumentCheck.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/CueIndex.h"
#include "platform/base/PerRun.h"
#include "platform/content/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"

namespace {

// The target may be destroyed before its turn comes, hence the Ref. The place is kept as text, so
// the node is not needed by then.
struct Waiting {
    Ref<Object> target;
    std::string name;
    std::string where;
};

// A type of its own, because PerRun keeps one instance for each type.
struct WaitingList {
    std::vector<Waiting> names;
};

/// The players of the target's object and of those below it, as a character's figure is.
bool HasClip(Object& target, std::string_view name) {
    // The target is either a scene object itself or a component, whose owner is then searched.
    SceneObject* object = dynamic_cast<SceneObject*>(&target);
    if (const auto* component = dynamic_cast<Component*>(&target))
        object = &component->Owner();
    // Other kinds of object have no tree to search, so they count as a match and cause no warning.
    if (!object)
        return true;
    bool found = false;
    object->ForEachInTree([&](SceneObject& part) {
        for (const Ref<ClipPlayer> player : part.GetAll<ClipPlayer>())
            found |= player->clips.set && player->clips.set->FindClip(name);
    });
    return found;
}

} // namespace

void ArgumentCheck::Check(Object& target, ArgumentKind kind, const std::string& name, const Node& where) {
    if (name.empty())
        return;
    switch (kind) {
    case ArgumentKind::Plain: break;
    case ArgumentKind::Cue: PerRun<CueIndex>().FindOrWarn(name, &where); break;
    case ArgumentKind::Scene:
        if (!Scenes::Exists(name))
            Log::Warning("{}: there is no scene '{}'", where.Where(), name);
        break;
    case ArgumentKind::Term:
        if (!Localization::HasTerm(name))
            Log::Warning("{}: there is no term '{}'", where.Where(), name);
        break;
    case ArgumentKind::Clip:
    case ArgumentKind::State: PerRun<WaitingList>().names.push_back({target, name, where.Where()}); break;
    }
}

void ArgumentCheck::CheckWaiting() {
    // The list is swapped for an empty one first, so a name added meanwhile waits for the next
    // call and does not disturb this walk. Targets that are gone are skipped.
    for (const Waiting& waiting : std::exchange(PerRun<WaitingList>().names, {}))
        if (waiting.target && !HasClip(*waiting.target, waiting.name))
            Log::Warning("{}: nothing that it calls plays a clip or state '{}'", waiting.where, waiting.name);
}
