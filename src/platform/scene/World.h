#pragma once

#include "platform/scene/Component.h"

/// Makes and finds scene objects. Searches go through an index, and answer in order of creation.
namespace World {

/// An empty, active object at its parent's origin.
SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

/// Copies a template or a live object, with all below it, and runs the copy's creation at once. The copy has the
/// current values of the authored fields but no run-time state, and the original's local pose.
SceneObject& Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// Likewise, but placed in the world before its creation runs.
SceneObject& Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                         Ref<SceneObject> parent = {});

/// An active object, by its name or by the end of its path ("Arm/Hand").
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> Roots();

/// The index itself: every component of that type or one derived from it, active or not, and some that have just been
/// destroyed. It may grow during a callback, so walk it by position.
const std::vector<Ref<Component>>& Indexed(const TypeInfo& type);

Component* Find(const TypeInfo& type, Search search);
std::vector<Component*> FindAll(const TypeInfo& type, Search search);

/// The first component of that type on an active object, enabled or not.
template <class T>
Ref<T> Find(Search search = Search::Active) {
    return static_cast<T*>(Find(TypeOf<T>(), search));
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    return SceneObject::AsRefs<T>(FindAll(TypeOf<T>(), search));
}

/// Visits each enabled `T` on an active object, without allocating.
template <class T, class Visit>
void ForEachRunning(Visit&& visit) {
    const std::vector<Ref<Component>>& index = Indexed(TypeOf<T>());
    for (std::size_t i = 0; i < index.size(); ++i)
        if (Component* component = index[i].Get(); component && component->IsRunning())
            visit(static_cast<T&>(*component));
}

/// Live objects, templates not counted.
int ObjectCount();
/// Rises whenever a component is added to or removed from any object, so that what is worked out from the components
/// of many objects can be kept until it does.
int ComponentsRevision();

} // namespace World
