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
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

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

std::string WritePlain(bool value);
std::string WritePlain(int value);
std::string WritePlain(float value);
std::string WritePlain(const std::string& value);
std::string WritePlain(Vector2 value);
std::string WritePlain(Vector3 value);
std::string WritePlain(Vector4 value);
std::string WritePlain(Quaternion value);
std::string WritePlain(Rect value);
std::string WritePlain(Color value);
std::string WritePlain(LayerMask value);

/// How the compiler spells a type: `FallState::Mode`.
template <class T>
std::string_view SpelledType() {
    const std::string_view spelling = __PRETTY_FUNCTION__, start = "T = ";
    const std::size_t from = spelling.find(start) + start.size();
    return spelling.substr(from, spelling.find_first_of(";]", from) - from);
}

/// As the list above names it: the compiler spells vectors and rotations as GLM's.
template <Plain T>
std::string_view PlainName() {
    if constexpr (std::is_same_v<T, Vector2>)
        return "Vector2";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "Vector3";
    else if constexpr (std::is_same_v<T, Vector4>)
        return "Vector4";
    else if constexpr (std::is_same_v<T, Quaternion>)
        return "Quaternion";
    else
        return SpelledType<T>();
}

/// A registered type's name, else its spelling. Its fields are described where the type is.
std::string DescribeType(const std::type_info& type, std::string_view spelling);
/// As `{field: value, ...}`, or empty if the type is not registered.
std::string WriteRecord(const std::type_info& type, const void* value);
std::string DescribeEnumeration(std::string_view spelling, const Enumeration& enumeration);
std::string WriteList(const std::vector<std::string>& items);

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

    static std::string Describe() {
        if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else if constexpr (std::is_enum_v<T>)
            return DescribeEnumeration(SpelledType<T>(), Enumeration::Of<T>());
        else if constexpr (Plain<T>)
            return std::string(PlainName<T>());
        else
            return DescribeType(typeid(T), SpelledType<T>());
    }

    static std::string Write(const T& value) {
        if constexpr (Plain<T>)
            return WritePlain(value);
        else if constexpr (std::is_enum_v<T>)
            return std::string(EnumName(value));
        else if constexpr (requires { value.Empty(); })
            return value.Empty() ? "[]" : "";
        else
            return WriteRecord(typeid(T), &value);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        value = static_cast<T*>(reader.ReadReference(node, typeid(T)));
    }
    static void Remap(Ref<T>& value, const Remapper& remapper) { value = static_cast<T*>(remapper(value.Get())); }
    static std::string Describe() { return "Ref<" + DescribeType(typeid(T), SpelledType<T>()) + ">"; }
    static std::string Write(const Ref<T>& value) { return value ? "" : "none"; }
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
    static std::string Describe() { return "list of " + Codec<T>::Describe(); }
    static std::string Write(const std::vector<T>& values) {
        std::vector<std::string> items;
        for (const T& value : values)
            items.push_back(Codec<T>::Write(value));
        return WriteList(items);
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
    static std::string Describe() { return "list of " + Codec<Ref<T>>::Describe(); }
    static std::string Write(const std::vector<Ref<T>>& values) { return values.empty() ? "[]" : ""; }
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
    static std::string Describe() { return Codec<T>::Describe() + " or none"; }
    static std::string Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : "none"; }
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
    static std::string Describe() { return "map of " + Codec<T>::Describe(); }
    static std::string Write(const std::map<std::string, T, Less>& values) { return values.empty() ? "{}" : ""; }
};

template <class T>
inline constexpr ValueCodec CODEC = {
    [](void* value, const Node& node, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Remapper& remapper) { Codec<T>::Remap(*static_cast<T*>(value), remapper); },
    &Codec<T>::Describe,
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
};
