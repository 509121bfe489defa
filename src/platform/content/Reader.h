#pragma once

#include "platform/content/Node.h"
#include "platform/scene/TypeInfo.h"

class SceneObject;

template <class T>
struct Codec;

/// Turns nodes into values. It knows which object is being read, and so what a name refers to.
/// Its templates need content/Codec.h, which scene/Register.h includes.
class Reader {
public:
    /// For what belongs to no scene object.
    Reader() = default;
    /// Names are looked for near `self` first, and never above `scope`.
    Reader(SceneObject& self, SceneObject& scope) : _self(&self), _scope(&scope) {}

    template <class T>
    void Read(const Node& node, T& value) {
        Codec<T>::Read(value, node, *this);
    }

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    /// Reads the registered fields from a map, and fails on any other key that is not in `skip`.
    /// Anything but a map is the value of the first field.
    template <class T>
    void ReadFields(const Node& node, T& owner, std::initializer_list<std::string_view> skip = {}) {
        if constexpr (std::is_base_of_v<Object, T>)
            ReadFields(node, TypeInfo::Of(typeid(owner)), static_cast<Object*>(&owner), skip);
        else
            ReadFields(node, TypeOf<T>(), &owner, skip);
    }
    void ReadFields(const Node& node, const TypeInfo& type, void* owner,
                    std::initializer_list<std::string_view> skip = {});

    /// Reads a component or an asset, by its own `Read` if it has one.
    void ReadObject(const Node& node, const TypeInfo& type, Object& object);

    /// A scene object, component or asset of that type; null for `none`.
    Object* ReadReference(const Node& node, const std::type_info& type);

    /// A list of references, in which `Group/*` stands for all that fit below that object.
    std::vector<Object*> ReadReferences(const Node& node, const std::type_info& type);

    /// The object that the node's text names.
    SceneObject& FindObject(const Node& node) const;

private:
    SceneObject* _self = nullptr;
    SceneObject* _scope = nullptr;
};
