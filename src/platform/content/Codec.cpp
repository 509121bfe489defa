/*
 * Converts field values between content nodes and C++ types, and redirects references in copied
 * objects. Each ReadPlain overload reads one type and reports bad input through the node; each
 * WritePlain overload makes the matching text. WriteRecord joins such texts for a registered type
 * by asking the codec of each field. A Remapper is first filled with pairs of original and copy
 * and then applied to the fields of an object.
 */
#include "platform/content/Codec.h"

#include "platform/geometry/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

template <class Vector>
Vector ReadVector(const Node& node) {
    // A lone number fills every axis: 2 read as a Vector3 gives (2, 2, 2).
    if (node.IsScalar())
        return Vector(node.AsFloat());
    // The count must match exactly, so surplus numbers are refused and not ignored.
    if (!node.IsList() || node.Items().size() != static_cast<std::size_t>(Vector::length()))
        node.Fail(fmt::format("expected {} numbers for '{}'", Vector::length(), node.Key()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = node.Items()[axis].AsFloat();
    return vector;
}

} // namespace

void Remapper::Add(const Object& original, Object& copy) {
    // Adding the same original again replaces its copy.
    _copies[original.Id()] = &copy;
}

Object* Remapper::operator()(Object* original) const {
    // Null, and any object that was not added, comes back unchanged, so a reference that points
    // outside the copied group keeps its target.
    const auto found = original ? _copies.find(original->Id()) : _copies.end();
    return found == _copies.end() ? original : found->second;
}

// Add every pair before calling this: a reference to an original that is not yet known would go on
// pointing at the original.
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
    // A single number is a turn about the y axis, and a list gives the angles for all three.
    // Normalizing takes out the rounding of the conversion.
    value = Normalized(node.IsScalar() ? Euler(0, node.AsFloat(), 0) : Euler(ReadVector<Vector3>(node)));
}

void ReadPlain(Rect& value, const Node& node) {
    // The order is x, y, width, height. A lone number sets all four.
    const auto v = ReadVector<Vector4>(node);
    value = {v.x, v.y, v.z, v.w};
}

void ReadPlain(Color& value, const Node& node) {
    if (node.IsList()) {
        // Three numbers leave alpha at 1. Any length other than three or four fails in ReadVector.
        const Vector4 v = node.Items().size() == 3 ? Vector4(ReadVector<Vector3>(node), 1) : ReadVector<Vector4>(node);
        value = {v.x, v.y, v.z, v.w};
        return;
    }
    // An unquoted # starts a comment, so a colour written that way arrives as null.
    if (node.IsNull())
        node.Fail(fmt::format("'{}' has no colour; put quotes round one that begins with #", node.Key()));
    const std::string& text = node.AsString();
    const std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text) : Palette::Find(text);
    if (!color)
        node.Fail(fmt::format("unknown colour '{}'", text));
    value = *color;
}

void ReadPlain(LayerMask& value, const Node& node) {
    // Reset first, so that the list replaces the old mask and does not add to it.
    value = {};
    for (const Node& item : node.Items())
        value = value | (item.AsString() == "All" ? LayerMask::All() : LayerMask::Of(Layers::Read(item)));
}

std::string WritePlain(bool value) {
    return value ? "true" : "false";
}

std::string WritePlain(int value) {
    return fmt::format("{}", value);
}

std::string WritePlain(float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float, so 0.1f
    // becomes "0.1".
    return fmt::format("{}", value);
}

std::string WritePlain(const std::string& value) {
    // The quotes tell an empty string from a missing value.
    return value.empty() ? "\"\"" : value;
}

std::string WritePlain(Vector2 value) {
    return fmt::format("[{}, {}]", value.x, value.y);
}

std::string WritePlain(Vector3 value) {
    return fmt::format("[{}, {}, {}]", value.x, value.y, value.z);
}

std::string WritePlain(Vector4 value) {
    return fmt::format("[{}, {}, {}, {}]", value.x, value.y, value.z, value.w);
}

std::string WritePlain(Quaternion value) {
    const Vector3 angles = EulerAngles(value);
    // No rotation is shortened to a single 0, which reads back as a turn of nothing about y.
    return angles == Vector3(0) ? "0" : WritePlain(angles);
}

std::string WritePlain(Rect value) {
    return fmt::format("[{}, {}, {}, {}]", value.x, value.y, value.width, value.height);
}

std::string WritePlain(Color value) {
    const auto byte = [](float channel) {
        // Channels outside 0..1 are clamped, as more than two hex digits would spoil the layout.
        // 0.5 gives 127.5, which rounds to 128, or 80 in hex.
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    // Alpha is written only when it is not 1: opaque red is "#ff0000", and at half alpha
    // "#ff000080". The quotes keep the # from starting a comment.
    return value.a == 1 ? fmt::format("\"#{:02x}{:02x}{:02x}\"", byte(value.r), byte(value.g), byte(value.b))
                        : fmt::format("\"#{:02x}{:02x}{:02x}{:02x}\"", byte(value.r), byte(value.g), byte(value.b),
                                      byte(value.a));
}

std::string WritePlain(LayerMask value) {
    // Tested first, or a full mask would be spelled out layer by layer.
    if (value == LayerMask::All())
        return "[All]";
    std::vector<std::string> layers;
    for (int layer = 0; layer < Layers::COUNT; ++layer)
        if (value.Has(layer))
            layers.push_back(Layers::Name(layer));
    return WriteList(layers);
}

std::string DescribeType(const std::type_info& type, std::string_view spelling) {
    // A registered name wins over the spelling in the source.
    if (const TypeInfo* registered = TypeInfo::Find(type))
        return std::string(registered->name);
    return std::string(spelling);
}

std::string WriteRecord(const std::type_info& type, const void* value) {
    const TypeInfo* registered = TypeInfo::Find(type);
    // An unregistered type gives an empty string, which differs from the "{}" of a registered type
    // without fields.
    if (!registered)
        return "";
    std::string written;
    // The first field opens the brace and later ones add a comma, as in "{speed: 2, loop: true}".
    // The cast is there because the address is taken from a mutable owner.
    for (const Field& field : registered->fields)
        written += fmt::format("{}{}: {}", written.empty() ? "{" : ", ", field.name,
                               field.codec->write(field.address(const_cast<void*>(value))));
    return written.empty() ? "{}" : written + "}";
}

std::string DescribeEnumeration(std::string_view spelling, const Enumeration& enumeration) {
    std::vector<std::string> names;
    for (const Enumeration::Entry& entry : enumeration.Entries())
        names.emplace_back(entry.name);
    // Only what follows the last "::" is kept: "Door::State" with entries Open and Shut gives
    // "State: Open, Shut". A spelling without "::" stays whole.
    return fmt::format("{}: {}", spelling.substr(spelling.rfind("::") == spelling.npos ? 0 : spelling.rfind("::") + 2),
                       fmt::join(names, ", "));
}

std::string WriteList(const std::vector<std::string>& items) {
    // An empty list gives "[]".
    return fmt::format("[{}]", fmt::join(items, ", "));
}
