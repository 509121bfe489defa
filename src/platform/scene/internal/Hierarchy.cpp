/*
 * Builds objects dormant, awakens them into the name, tag and type indexes, and takes them out
 * again in stages. Changes of state are first worked out for a whole tree, with the affected
 * components gathered in a list; only then does Settle run their callbacks, so no callback can
 * disturb a half-finished walk. Destroyed things are retired and moved to the graveyard, which
 * EndFrame empties after it has pruned the indexes of the refs that went empty.
 */
#include "platform/scene/internal/Hierarchy.h"

#include "platform/base/PerRun.h"
#include "platform/content/Codec.h"
#include "platform/scene/internal/CallbackLists.h"

namespace {

/// `OnDestroy` may make new objects, which go too; this bounds the chase.
constexpr int MOST_DESTROY_ROUNDS = 8;

// Keeps the bucket sorted, so that a renamed object takes its proper place and not the end. An
// empty key is not filed, so no search by tag meets an untagged object.
void Insert(Hierarchy::ObjectIndex& index, const std::string& key, Ref<SceneObject> object) {
    if (key.empty())
        return;
    std::vector<Ref<SceneObject>>& bucket = index[key];
    bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), object), object);
}

// The old key is needed to find the bucket, so it is overwritten last. A template is in no index
// and just gets the new key.
void Refile(Hierarchy::ObjectIndex& index, SceneObject& object, std::string& key, std::string newKey) {
    if (!object.IsTemplate()) {
        if (const auto bucket = index.find(key); bucket != index.end())
            std::erase(bucket->second, Ref(object));
        Insert(index, newKey, object);
    }
    key = std::move(newKey);
}

} // namespace

Hierarchy::Hierarchy() : _byType(TypeInfo::All().size()) {}

Hierarchy::~Hierarchy() {
    DestroyEverything();
}

SceneObject& Hierarchy::MakeDormant(std::string name, SceneObject* parent) {
    auto* object = new SceneObject();
    object->_name = std::move(name);
    object->_parent = parent;
    // The object is linked at once, even while dormant, which is why Roots() has to filter.
    SiblingsOf(*object).push_back(object);
    return *object;
}

// References are remapped in a second pass over the finished copy, because a field may point to
// something further on in the tree that has no copy yet.
SceneObject& Hierarchy::CopyDormant(const SceneObject& original) {
    Remapper remapper;
    SceneObject& copy = CopyTree(original, nullptr, remapper);
    copy.ForEachInTree([&](SceneObject& object) {
        for (Component* component : object._components)
            remapper.RemapFields(*component->_type, static_cast<Object*>(component));
    });
    return copy;
}

SceneObject& Hierarchy::CopyTree(const SceneObject& original, SceneObject* parent, Remapper& remapper) {
    SceneObject& copy = MakeDormant(original._name, parent);
    remapper.Add(original, copy);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;

    for (Component* source : original._components) {
        // The copy is dormant, so this runs no callback, and the fields below are filled in before
        // OnCreate can read them.
        Component& target = AddComponent(copy, *source->_type);
        remapper.Add(*source, target);
        target._enabled = source->_enabled;
        for (const Field& field : source->_type->fields)
            field.codec->assign(field.address(static_cast<Object*>(&target)),
                                field.address(static_cast<Object*>(source)));
    }
    for (const SceneObject* child : original._children)
        CopyTree(*child, &copy, remapper);
    return copy;
}

Component& Hierarchy::AddComponent(SceneObject& owner, const TypeInfo& type) {
    if (type.kind != TypeInfo::Kind::Component || !type.create || owner._dying)
        throw std::logic_error(fmt::format("cannot add {} to {}", type.name, owner.Path()));
    auto& component = static_cast<Component&>(*type.create());
    component._owner = &owner;
    component._type = &type;
    owner._components.push_back(&component);
    ++_componentsRevision;
    // On an active object OnCreate has run before this returns, and OnEnable too if the component
    // is enabled. For a dormant owner, Awaken does both steps later.
    if (!owner._dormant) {
        Index(component);
        Settle(component);
    }
    return component;
}

// Files the component under its own type and each base, so that a search for a base type is a
// plain lookup.
void Hierarchy::Index(Component& component) {
    for (const TypeInfo* type = component._type; type; type = type->base)
        _byType[type->index].emplace_back(component);
}

// Every tree is indexed and marked active before the first callback runs, so an OnCreate can find
// any active object of the batch. Callbacks then follow priority across all the trees, not the
// shape of each.
void Hierarchy::Awaken(std::span<const Ref<SceneObject>> roots) {
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject> root : roots) {
        root->ForEachInTree([&](SceneObject& object) {
            object._dormant = false;
            ++_liveCount;
            Insert(_byName, object._name, object);
            Insert(_byTag, object._tag, object);
            for (Component* component : object._components)
                Index(*component);
        });
        RefreshActive(*root, affected);
    }
    SettleAll(affected);
}

std::vector<SceneObject*>& Hierarchy::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : _roots;
}

void Hierarchy::SetParent(SceneObject& object, SceneObject* parent) {
    // This must be read before the object is unlinked, since Root() follows the old parent. An
    // object moved to the top inherits its old root's persistence, and one given a parent drops
    // its own flag.
    object._persistent = !parent && object.Root()._persistent;
    std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    SiblingsOf(object).push_back(&object);
}

void Hierarchy::SetName(SceneObject& object, std::string name) {
    Refile(_byName, object, object._name, std::move(name));
}

void Hierarchy::SetTag(SceneObject& object, std::string tag) {
    Refile(_byTag, object, object._tag, std::move(tag));
}

void Hierarchy::UpdateActive(SceneObject& object) {
    std::vector<Ref<Component>> affected;
    RefreshActive(object, affected);
    SettleAll(affected);
}

void Hierarchy::RefreshActive(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool parentActive = !object._parent || object._parent->_active;
    const bool active = parentActive && object._activeSelf && !object._dormant && !object._dying;
    // If this object's state did not change, nothing below it can have changed either, so the walk
    // ends. Switching on a parent does not reach past a child whose own flag is off, for example.
    if (active == std::exchange(object._active, active))
        return;
    for (Component* component : object._components) {
        affected.emplace_back(component);
        if (!active)
            component->StopAllRoutines();
    }
    for (SceneObject* child : object._children)
        RefreshActive(*child, affected);
}

void Hierarchy::SettleAll(std::vector<Ref<Component>>& components) {
    CallbackLists::Sort(components);
    // An earlier callback in the batch may have destroyed a later component, so each ref is tested
    // just before use.
    for (const Ref<Component> component : components)
        if (component)
            Settle(*component);
}

// Compares the state the component should have with the one it was last told of, so a repeated
// call without a change does nothing. OnCreate needs only an active owner: a disabled component
// gets it too, but no OnEnable.
void Hierarchy::Settle(Component& component) {
    const auto present = [&] { return component._owner->_active && !component._dying; };
    if (present() && !std::exchange(component._created, true))
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });

    // Presence is asked again, because OnCreate may have deactivated or destroyed the component.
    // The new state is stored before the callback, so a nested call sees it and does not repeat
    // it.
    const bool running = present() && component._enabled;
    if (running == std::exchange(component._running, running))
        return;
    if (running) {
        PerRun<CallbackLists>().QueueStart(component);
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Hierarchy::DestroyLater(Object& object, float seconds) {
    _doomed.push_back({object, Time::PreciseNow() + seconds});
}

// Works in stages over the whole batch: mark everything as dying, run each OnDisable, run each
// OnDestroy, and only then bury. Until the last stage, a callback can still reach the other
// members of the batch.
void Hierarchy::Destroy(std::span<const Ref<SceneObject>> roots) {
    std::vector<SceneObject*> objects;
    std::vector<Ref<Component>> components, affected;
    for (const Ref<SceneObject> root : roots) {
        if (!root || root->_dying)
            continue;
        root->ForEachInTree([&](SceneObject& object) {
            // Something already dying belongs to a Destroy further up the call stack, which will
            // finish it.
            if (std::exchange(object._dying, true))
                return;
            objects.push_back(&object);
            for (Component* component : object._components)
                if (!std::exchange(component->_dying, true))
                    components.emplace_back(component);
        });
        RefreshActive(*root, affected);
    }

    SettleAll(affected);
    CallbackLists::Sort(components);
    // These refs cannot be empty: the components were marked as dying above, so a nested Destroy
    // passes over them.
    for (const Ref<Component> component : components)
        NotifyDestroyed(*component);

    for (const Ref<Component> component : components)
        Bury(*component);
    for (SceneObject* object : objects) {
        // Only the top of a dying tree is taken from its siblings; links inside the tree go with
        // it.
        if (!object->_parent || !object->_parent->_dying)
            std::erase(SiblingsOf(*object), object);
        // Dormant objects were not counted by Awaken, so they take nothing off.
        _liveCount -= !object->_dormant;
        object->Retire();
        _graveyard.emplace_back(object);
    }
}

void Hierarchy::Destroy(Component& component) {
    if (std::exchange(component._dying, true))
        return;
    component.StopAllRoutines();
    // With the dying flag set, this runs OnDisable if the component was running.
    Settle(component);
    NotifyDestroyed(component);
    Bury(component);
}

// A component that never had OnCreate, such as one on an object that was never active, gets no
// OnDestroy.
void Hierarchy::NotifyDestroyed(Component& component) {
    if (component._created)
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

// Retiring empties the refs to the component, but its index entries stay until PruneIndexes, and
// its memory until the graveyard is cleared.
void Hierarchy::Bury(Component& component) {
    std::erase(component._owner->_components, &component);
    ++_componentsRevision;
    component.Retire();
    _graveyard.emplace_back(&component);
}

void Hierarchy::DestroyScene() {
    for (int round = 0; round < MOST_DESTROY_ROUNDS; ++round) {
        std::vector<Ref<SceneObject>> roots = Roots();
        std::erase_if(roots, [](Ref<SceneObject> root) { return root->_persistent; });
        Destroy(roots);
    }
}

void Hierarchy::DestroyEverything() {
    DestroyScene();
    // Unlike DestroyScene, this takes _roots itself, so persistent objects and dormant templates
    // go as well.
    for (int round = 0; round < MOST_DESTROY_ROUNDS; ++round)
        Destroy(std::vector<Ref<SceneObject>>(_roots.begin(), _roots.end()));
    _graveyard.clear();
}

void Hierarchy::EndFrame() {
    DestroyDoomed();
    // With nothing buried since the last sweep, the indexes hold no new empty refs and need no
    // pruning.
    if (!_graveyard.empty()) {
        PruneIndexes();
        _graveyard.clear();
    }
}

void Hierarchy::DestroyDoomed() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // Copied and walked by position, because a callback may call DestroyLater and move the
        // vector.
        const Doomed doomed = _doomed[i];
        if (doomed.time > Time::PreciseNow())
            continue;
        if (const Ref<SceneObject> object = doomed.object.As<SceneObject>())
            Destroy({&object, 1});
        else if (const Ref<Component> component = doomed.object.As<Component>())
            Destroy(*component);
    }
    // This also drops entries whose object was destroyed by other means before its time.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void Hierarchy::PruneIndexes() {
    for (ObjectIndex* index : {&_byName, &_byTag}) {
        for (auto& entry : *index)
            std::erase(entry.second, nullptr);
        std::erase_if(*index, [](const auto& entry) { return entry.second.empty(); });
    }
    for (std::vector<Ref<Component>>& components : _byType)
        std::erase(components, nullptr);
}

std::vector<Ref<SceneObject>> Hierarchy::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : _roots)
        if (!root->_dormant)
            roots.emplace_back(root);
    return roots;
}
