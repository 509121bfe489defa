#include "platform/content/ObjectBuilder.h"

#include "platform/base/PerRun.h"
#include "platform/content/ArgumentCheck.h"
#include "platform/content/Codec.h"
#include "platform/content/ContentStore.h"
#include "platform/geometry/Models.h"
#include "platform/scene/internal/Hierarchy.h"

namespace {

/// Templates that each use the last one twice could otherwise make a small file fill the memory.
constexpr int MOST_OBJECTS = 20'000;

const TypeInfo& ComponentNamed(const std::string& name, const Node& node) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || type->kind != TypeInfo::Kind::Component)
        node.Fail(fmt::format("unknown component or key '{}'", name));
    return *type;
}

void RemoveComponents(const Node& list, SceneObject& object) {
    for (const Node& name : list.Items()) {
        const std::vector<Component*> components = object.GetAll(ComponentNamed(name.AsString(), name));
        if (components.empty())
            name.Fail(fmt::format("there is no {} to remove", name.AsString()));
        for (Component* component : components)
            component->DestroyComponentImmediately();
    }
}

} // namespace

template <class Describe>
void ObjectBuilder::Build(SceneObject& root, Describe describe) {
    try {
        ObjectBuilder builder;
        describe(builder);
        builder.InheritLayers(root);
        builder.ReadFields();
        ArgumentCheck::CheckWaiting();
    } catch (...) {
        root.DestroyImmediately();
        throw;
    }
}

std::vector<Ref<SceneObject>> ObjectBuilder::BuildScene(const Node& scene) {
    if (!scene.IsList())
        scene.Fail("a scene is a list of objects");
    SceneObject& holder = PerRun<Hierarchy>().MakeDormant("", nullptr);
    Build(holder, [&](ObjectBuilder& builder) { builder.AddChildren(scene, holder, holder); });

    const std::vector<Ref<SceneObject>> roots = holder.Children();
    for (const Ref<SceneObject> root : roots)
        root->SetParent(nullptr, Keep::LocalPose);
    holder.DestroyImmediately();
    return roots;
}

void ObjectBuilder::BuildTemplate(const Node& node, SceneObject& root) {
    Build(root, [&](ObjectBuilder& builder) {
        const std::string name = root.Name();
        builder.Apply(node, root, root);
        if (!node.Find("name"))
            root.SetName(name);
    });
}

void ObjectBuilder::Apply(const Node& node, SceneObject& object, SceneObject& scope) {
    if (const Node* name = node.Find("use"))
        ApplyTemplate(*name, object);
    if (const Node* list = node.Find("remove"))
        RemoveComponents(*list, object);
    for (const Node& entry : node.Entries())
        ApplyKey(entry, object, scope);

    // An object's own components come before its children's, however the file orders them.
    if (const Node* list = node.Find("children"))
        AddChildren(*list, object, scope);
    if (const Node* changes = node.Find("change"))
        for (const Node& change : changes->Entries())
            Apply(change, Reader(object, object).FindObject(change.WithText(change.Key())), scope);
}

void ObjectBuilder::ApplyKey(const Node& entry, SceneObject& object, SceneObject& scope) {
    const std::string& key = entry.Key();
    if (key == "name") {
        object.SetName(entry.AsString());
    } else if (key == "at") {
        object.SetLocalPosition(Reader().Read<Vector3>(entry));
    } else if (key == "turn") {
        object.SetLocalRotation(Reader().Read<Quaternion>(entry));
    } else if (key == "scale") {
        object.SetLocalScale(Reader().Read<Vector3>(entry));
    } else if (key == "model") {
        const std::string& request = entry.AsString();
        entry.Blaming([&] { Models::Attach(object, request); });
    } else if (key == "tag") {
        object.SetTag(entry.AsString());
    } else if (key == "active") {
        object.SetActive(entry.AsBool());
    } else if (key == "layer") {
        object.SetLayer(Layers::Read(entry));
        _givenLayer.emplace(object);
    } else if (key != "use" && key != "remove" && key != "children" && key != "change") {
        AddComponents(entry, object, scope);
    }
}

void ObjectBuilder::ApplyTemplate(const Node& name, SceneObject& object) {
    const Node& node = PerRun<ContentStore>().Entry(ContentStore::TEMPLATES, name.AsString(), &name);
    if (std::ranges::count(_templatesInUse, &node) > 0)
        name.Fail(fmt::format("the template '{}' uses itself", name.AsString()));

    _templatesInUse.push_back(&node);
    Apply(node, object, object);
    _templatesInUse.pop_back();
    if (!node.Find("name"))
        object.SetName(ContentStore::LastName(name.AsString()));
}

void ObjectBuilder::AddChildren(const Node& list, SceneObject& parent, SceneObject& scope) {
    for (const Node& node : list.Items()) {
        if (++_objectsMade > MOST_OBJECTS)
            node.Fail(fmt::format("this makes more than {} objects", MOST_OBJECTS));
        Apply(node, PerRun<Hierarchy>().MakeDormant("Object", &parent), scope);
    }
}

void ObjectBuilder::AddComponents(const Node& entry, SceneObject& object, SceneObject& scope) {
    const TypeInfo& type = ComponentNamed(entry.Key(), entry);
    std::vector<Component*> existing = object.GetAll(type);
    std::erase_if(existing, [&](const Component* component) { return &component->ComponentType() != &type; });

    const bool several = entry.IsList() && !entry.Items().empty() && std::ranges::all_of(entry.Items(), &Node::IsMap);
    const std::span<const Node> nodes = several ? entry.Items() : std::span(&entry, 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!type.create)
            entry.Fail(fmt::format("'{}' is only a base for other components", type.name));
        Component& component = i < existing.size() ? *existing[i] : object.Add(type);
        if (const Node* enabled = nodes[i].IsMap() ? nodes[i].Find("enabled") : nullptr)
            component.SetEnabled(enabled->AsBool());
        _fieldsToRead.push_back({component, &nodes[i], &scope});
    }
}

void ObjectBuilder::InheritLayers(SceneObject& root) {
    root.ForEachInTree([&](SceneObject& object) {
        if (object.Parent() && !_givenLayer.contains(object))
            object.SetLayer(object.Parent()->Layer());
    });
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, node, scope] : _fieldsToRead)
        if (component)
            Reader(component->Owner(), *scope).ReadObject(*node, component->ComponentType(), *component);
}
