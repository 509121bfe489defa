/*
 * Lets content list objects or single components, resolves each entry as it is read, and destroys
 * them on request.
 */
#include "interface/events/NuvDestroyRelay.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvDestroyRelay, FIELDS(componentsToDestroy), OPERATIONS(Destroy));

void NuvDestroyRelay::Target::Read(const Node& node, Reader& reader) {
    const std::string& text = node.AsString();
    // Only a known type after the last dot counts as a component: `Gate.Rigidbody` is split, but
    // `Gate.v2`, with no type `v2`, is read whole as an object's name.
    const std::size_t dot = text.rfind('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeInfo::Find(text.substr(dot + 1));
    if (type)
        object = reader.ReadReference(node.WithText(text.substr(0, dot)), *type->type);
    else
        object = reader.Read<Ref<SceneObject>>(node);
}

void NuvDestroyRelay::Target::Remap(const Remapper& remapper) {
    object = remapper(object.Get());
}

void NuvDestroyRelay::Destroy() {
    for (const Target& target : componentsToDestroy) {
        if (const Ref<SceneObject> object = target.object.As<SceneObject>())
            object->Destroy();
        else if (const Ref<Component> component = target.object.As<Component>())
            component->DestroyComponent();
    }
}
