/*
 * Creates, copies and finds scene objects through the Hierarchy, which holds the state used here.
 * New objects are made dormant, set up with name, parent and pose, and only then awakened.
 * Searches read the Hierarchy's indexes by name, tag and type, skipping empty entries and, unless
 * told otherwise, inactive ones.
 */
#include "platform/scene/World.h"

#include "platform/base/PerRun.h"
#include "platform/scene/internal/Hierarchy.h"

namespace World {
namespace {

SceneObject& Awaken(SceneObject& object) {
    const Ref<SceneObject> root = object;
    // Under a template the object stays dormant, like the rest of that template.
    if (!object.Parent() || !object.Parent()->IsTemplate())
        PerRun<Hierarchy>().Awaken({&root, 1});
    return object;
}

SceneObject& DormantCopy(const SceneObject& original, Ref<SceneObject> parent) {
    SceneObject& copy = PerRun<Hierarchy>().CopyDormant(original);
    copy.SetName(original.Name() + "(Clone)");
    // The copy keeps its local pose: (1, 0, 0) under an unturned, unscaled parent at (10, 0, 0) is
    // at (11, 0, 0) in the world.
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

// A view into the index, not a copy, so it must be used before the index changes. A missing key
// gives an empty span.
std::span<const Ref<SceneObject>> Bucket(const Hierarchy::ObjectIndex& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? std::span<const Ref<SceneObject>>() : found->second;
}

bool IsActive(Ref<SceneObject> object) {
    return object && object->IsActive();
}

bool IsSeen(Ref<Component> component, Search search) {
    return component && (search == Search::All || component->Owner().IsActive());
}

} // namespace

SceneObject& Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = PerRun<Hierarchy>().MakeDormant(std::move(name), nullptr);
    object.SetParent(parent, Keep::LocalPose);
    return Awaken(object);
}

SceneObject& Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Awaken(DormantCopy(*original, parent));
}

SceneObject& Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation, Ref<SceneObject> parent) {
    SceneObject& copy = DormantCopy(*original, parent);
    // This is a world pose, so it is set after parenting; a SetParent that keeps the local pose
    // would otherwise shift it.
    copy.SetPose(position, rotation);
    return Awaken(copy);
}

Ref<SceneObject> Find(std::string_view name) {
    for (const Ref<SceneObject> object : Bucket(PerRun<Hierarchy>().ByName(), name))
        if (IsActive(object))
            return object;
    // The whole text was tried as a name first, so a name containing a slash is still found.
    // Otherwise "Arm/Hand" looks among the objects named Hand for the first active one whose path
    // ends that way.
    if (const std::size_t slash = name.rfind('/'); slash != name.npos)
        for (const Ref<SceneObject> object : Bucket(PerRun<Hierarchy>().ByName(), name.substr(slash + 1)))
            if (IsActive(object) && object->MatchesPath(name))
                return object;
    return nullptr;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const auto bucket = Bucket(PerRun<Hierarchy>().ByTag(), tag);
    const auto found = std::ranges::find_if(bucket, IsActive);
    return found == bucket.end() ? nullptr : *found;
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    std::ranges::copy_if(Bucket(PerRun<Hierarchy>().ByTag(), tag), std::back_inserter(found), IsActive);
    return found;
}

std::vector<Ref<SceneObject>> Roots() {
    return PerRun<Hierarchy>().Roots();
}

const std::vector<Ref<Component>>& Indexed(const TypeInfo& type) {
    return PerRun<Hierarchy>().ByType(type);
}

Component* Find(const TypeInfo& type, Search search) {
    for (const Ref<Component> component : Indexed(type))
        if (IsSeen(component, search))
            return component.Get();
    return nullptr;
}

// The list is the caller's own, unlike the reference from Indexed, but its raw pointers do not
// notice when a component is destroyed.
std::vector<Component*> FindAll(const TypeInfo& type, Search search) {
    std::vector<Component*> found;
    for (const Ref<Component> component : Indexed(type))
        if (IsSeen(component, search))
            found.push_back(component.Get());
    return found;
}

int ObjectCount() {
    return PerRun<Hierarchy>().LiveCount();
}

int ComponentsRevision() {
    return PerRun<Hierarchy>().ComponentsRevision();
}

} // namespace World
