#include "platform/content/Codec.h"

#include "platform/geometry/Palette.h"

#include <fmt/core.h>

namespace {

template <class Vector>
Vector ReadVector(const Node& node) {
    if (node.IsScalar())
        return Vector(node.AsFloat());
    if (!node.IsList() || node.Items().size() != static_cast<std::size_t>(Vector::length()))
        node.Fail(fmt::format("expected {} numbers for '{}'", Vector::length(), node.Key()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = node.Items()[axis].AsFloat();
    return vector;
}

} // namespace

void Remapper::Add(const Object& original, Object& copy) {
    _copies[original.Id()] = &copy;
}

Object* Remapper::operator()(Object* original) const {
    const auto found = original ? _copies.find(original->Id()) : _copies.end();
    return found == _copies.end() ? original : found->second;
}

void Remapper::RemapFields(const TypeInfo& type, void* owner) const {
    for (const Field& field : type.fields)
        field.codec->remap(field.address(owner), *this);
}

void ReadPlain(bool& value, const Node& node) {
    value = node.AsBool();
}

void ReadPlain(int& value, const Node& node) {
    value = node.AsInt();
}

void ReadPlain(float& value, const Node& node) {
    value = node.AsFloat();
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.AsString();
}

void ReadPlain(Vector2& value, const Node& node) {
    value = ReadVector<Vector2>(node);
}

void ReadPlain(Vector3& value, const Node& node) {
    value = ReadVector<Vector3>(node);
}

void ReadPlain(Vector4& value, const Node& node) {
    value = ReadVector<Vector4>(node);
}

void ReadPlain(Quaternion& value, const Node& node) {
    value = Normalized(node.IsScalar() ? Euler(0, node.AsFloat(), 0) : Euler(ReadVector<Vector3>(node)));
}

void ReadPlain(Rect& value, const Node& node) {
    const auto v = ReadVector<Vector4>(node);
    value = {v.x, v.y, v.z, v.w};
}

void ReadPlain(Color& value, const Node& node) {
    if (node.IsList()) {
        const Vector4 v = node.Items().size() == 3 ? Vector4(ReadVector<Vector3>(node), 1) : ReadVector<Vector4>(node);
        value = {v.x, v.y, v.z, v.w};
        return;
    }
    if (node.IsNull())
        node.Fail(fmt::format("'{}' has no colour; put quotes round one that begins with #", node.Key()));
    const std::string& text = node.AsString();
    const std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text) : Palette::Find(text);
    if (!color)
        node.Fail(fmt::format("unknown colour '{}'", text));
    value = *color;
}

void ReadPlain(LayerMask& value, const Node& node) {
    value = {};
    for (const Node& item : node.Items())
        value = value | (item.AsString() == "All" ? LayerMask::All() : LayerMask::Of(Layers::Read(item)));
}
