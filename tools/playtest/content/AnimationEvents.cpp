#include "playtest/content/AnimationEvents.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ObjectBuilder.h"

#include <fmt/ranges.h>

#include <set>

namespace {

/// Whether a component of the object declares the operation, as `SceneObject::Send` looks for it. A disabled
/// component still takes it.
bool Takes(const SceneObject& object, std::string_view operation) {
    return std::ranges::any_of(object.Components(), [&](const Component* component) {
        return component->ComponentType().FindOperation(operation) != nullptr;
    });
}

std::string ComponentNames(const SceneObject& object) {
    std::vector<std::string_view> names;
    for (const Component* component : object.Components())
        names.push_back(component->ComponentType().name);
    return fmt::format("{}", fmt::join(names, ", "));
}

class EventCheck {
public:
    /// `place` says where the tree comes from, for the report.
    void Check(SceneObject& root, std::string_view place) {
        root.ForEachInTree([&](SceneObject& object) {
            for (const Ref<ClipPlayer> player : object.GetAll<ClipPlayer>())
                if (player->clips.set)
                    CheckPlayer(object, *player->clips.set, place);
        });
    }

private:
    void CheckPlayer(const SceneObject& object, const AnimationSet& set, std::string_view place) {
        const std::string components = ComponentNames(object);
        for (const AnimationClip& clip : set.clips) {
            for (const AnimationClip::Event& event : clip.events) {
                // The copies of a template in scenes share its fault: each line is told once, at its first object.
                if (Takes(object, event.operation) || !_told.insert(event.where).second)
                    continue;
                Log::Error("{}: no component of '{}' ({}) takes '{}', an event of its clip '{}'; it has {}",
                           event.where, object.Path(), place, event.operation, clip.name, components);
            }
        }
    }

    std::set<std::string> _told; ///< The lines of the events reported.
};

} // namespace

void CheckAnimationEvents() {
    EventCheck check;
    for (const std::string& name : Content::List(ContentStore::TEMPLATES)) {
        // A template that does not build has been reported already.
        const Ref<SceneObject> root = Content::Template(name);
        const Node* entry = PerRun<ContentStore>().FindEntry(ContentStore::TEMPLATES, name);
        if (root)
            check.Check(*root, entry ? entry->Where() : name);
    }
    for (const std::string& path : Content::Files(ContentStore::SCENES)) {
        std::vector<Ref<SceneObject>> roots;
        try {
            roots = ObjectBuilder::BuildScene(Content::Document(path));
        } catch (const ContentError&) {
            continue; // Reported as the scenes were first built.
        }
        for (const Ref<SceneObject> root : roots)
            check.Check(*root, fmt::format("content/{}", path));
        for (const Ref<SceneObject> root : roots)
            root->DestroyImmediately();
    }
}
