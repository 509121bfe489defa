#pragma once

// The types that an authored field can have, and how content writes them:
//
//   bool, int, float, std::string     as they are
//   an enum class                     an enumerator's name
//   Vector2, Vector3, Vector4, Rect   [x, y, ...], or one number for every axis
//   Quaternion                        Euler angles, or one number for a turn about y
//   Color                             a palette name, "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   LayerMask                         a list of layers, or All
//   Ref<SceneObject>, Ref<Component>  an object's name or path, `self`, `..`, `/Template/Name` or `none`
//   Ref<Asset>                        the asset's name, or the asset itself written in place as a map
//   std::vector, std::optional        a list (one item may stand alone); the value
//   std::map<std::string, T>          a map
//   a struct                          by its member `Read(const Node&, Reader&)`, else by its REGISTER_RECORD

#include "platform/content/Enumeration.h"
#include "platform/content/Reader.h"
#include "platform/math/Color.h"
#include "platform/math/Shapes.h"
#include "platform/scene/Layers.h"

#include <map>

/// While a subtree is copied, gives each original's copy. Anything outside the subtree stays as it is.
class Remapper {
public:
    void Add(const Object& original, Object& copy);
    Object* operator()(Object* original) const;
    /// Points the references among an object's or a record's fields to the copies.
    void RemapFields(const TypeInfo& type, void* owner) const;

private:
    std::map<ObjectId, Object*> _copies;
};

template <class T>
concept ReadsItself = requires(T& value, const Node& node, Reader& reader) {
    value.Read(node, reader);
};

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vector2& value, const Node& node);
void ReadPlain(Vector3& value, const Node& node);
void ReadPlain(Vector4& value, const Node& node);
void ReadPlain(Quaternion& value, const Node& node);
void ReadPlain(Rect& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(LayerMask& value, const Node& node);

template <class T>
concept Plain = requires(T& value, const Node& node) {
    ReadPlain(value, node);
};

template <class T>
struct Codec {
    static void Read(T& value, const Node& node, Reader& reader) {
        if constexpr (Plain<T>) {
            ReadPlain(value, node);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Enumeration::Of<T>().Read(node));
        } else if constexpr (ReadsItself<T>) {
            value.Read(node, reader);
        } else {
            static_assert(std::is_class_v<T>, "this type cannot be an authored field");
            reader.ReadFields(node, value);
        }
    }

    static void Remap(T& value, const Remapper& remapper) {
        if constexpr (requires { value.Remap(remapper); }) {
            value.Remap(remapper);
        } else if constexpr (std::is_class_v<T> && !Plain<T> && !std::is_base_of_v<Object, T>) {
            if (const TypeInfo* type = TypeInfo::Find(typeid(T)))
                remapper.RemapFields(*type, &value);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        value = static_cast<T*>(reader.ReadReference(node, typeid(T)));
    }
    static void Remap(Ref<T>& value, const Remapper& remapper) { value = static_cast<T*>(remapper(value.Get())); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
        values.clear();
        for (const Node& item : node.Items())
            values.push_back(reader.Read<T>(item));
    }
    static void Remap(std::vector<T>& values, const Remapper& remapper) {
        if constexpr (!Plain<T>)
            for (T& value : values)
                Codec<T>::Remap(value, remapper);
    }
};

template <class T>
struct Codec<std::vector<Ref<T>>> {
    static void Read(std::vector<Ref<T>>& values, const Node& node, Reader& reader) {
        values.clear();
        for (Object* object : reader.ReadReferences(node, typeid(T)))
            values.emplace_back(static_cast<T*>(object));
    }
    static void Remap(std::vector<Ref<T>>& values, const Remapper& remapper) {
        for (Ref<T>& value : values)
            Codec<Ref<T>>::Remap(value, remapper);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull())
            value.reset();
        else
            value = reader.Read<T>(node);
    }
    static void Remap(std::optional<T>& value, const Remapper& remapper) {
        if (value)
            Codec<T>::Remap(*value, remapper);
    }
};

/// An override adds to a map, where it replaces a list.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(std::map<std::string, T, Less>& values, const Node& node, Reader& reader) {
        for (const Node& entry : node.Entries())
            reader.Read(entry, values[entry.Key()]);
    }
    static void Remap(std::map<std::string, T, Less>& values, const Remapper& remapper) {
        for (auto& entry : values)
            Codec<T>::Remap(entry.second, remapper);
    }
};

template <class T>
inline constexpr ValueCodec CODEC = {
    [](void* value, const Node& node, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Remapper& remapper) { Codec<T>::Remap(*static_cast<T*>(value), remapper); },
};
