/*
 * Stores a shader's property values as a short list of entries, looked up by a number that stands
 * for the name. `PropertyId` turns text into that number through one shared table, so comparing
 * names costs an integer comparison. All setters go through `FindOrAdd`, which keeps at most one
 * entry for each name. A texture shares its entry with its scale and offset, so these can be set
 * in any order.
 */
#include "platform/render/materials/MaterialProperties.h"

#include "platform/content/Codec.h"
#include "platform/render/materials/Texture.h"

#include <deque>

namespace {

constexpr Vector4 UNTILED{1, 1, 0, 0};

/// It outlives a run, since ids are kept in constants. An index only ever serves to tell names apart.
struct PropertyNames {
    // The map's keys are views of these strings, so the strings must never move; a deque keeps its
    // elements in place as it grows at the end. The empty name holds index 0, which is what a
    // default `PropertyId` has.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, int> indices{{"", 0}};

    static PropertyNames& Get() {
        static PropertyNames table;
        return table;
    }
};

} // namespace

// A known name returns its old index, and a new one gets the next: the first name added becomes 1.
PropertyId::PropertyId(std::string_view name) {
    PropertyNames& table = PropertyNames::Get();
    if (const auto known = table.indices.find(name); known != table.indices.end()) {
        _index = known->second;
        return;
    }
    _index = static_cast<int>(table.names.size());
    // The key views the stored string, not the caller's text, which may be gone after the call.
    table.indices.emplace(table.names.emplace_back(name), _index);
}

const std::string& PropertyId::Name() const {
    return PropertyNames::Get().names[_index];
}

float MaterialProperties::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

Color MaterialProperties::GetColor(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? Color{entry->value.r, entry->value.g, entry->value.b, entry->value.a} : Color::WHITE;
}

Vector4 MaterialProperties::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4(0);
}

Ref<Texture> MaterialProperties::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

Vector2 MaterialProperties::GetTextureOffset(PropertyId id) const {
    // With no entry the vector is zero, and so is the offset.
    const Vector4 tiling = GetVector(id);
    return {tiling.z, tiling.w};
}

void MaterialProperties::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void MaterialProperties::SetColor(PropertyId id, Color color) {
    SetVector(id, {color.r, color.g, color.b, color.a});
}

void MaterialProperties::SetColor(Color color) {
    SetColor("_Color", color);
}

void MaterialProperties::SetVector(PropertyId id, Vector4 value) {
    // Only the numbers change; a texture already in the entry stays.
    FindOrAdd(id, value).value = value;
}

void MaterialProperties::SetTexture(PropertyId id, Ref<Texture> texture) {
    // A new entry starts with scale 1 and offset 0, while an existing one keeps its tiling.
    FindOrAdd(id, UNTILED).texture = texture;
}

void MaterialProperties::SetTextureScale(PropertyId id, Vector2 scale) {
    Vector4& tiling = FindOrAdd(id, UNTILED).value;
    // Scale and offset share one vector, so setting either one carries the other over.
    tiling = {scale.x, scale.y, tiling.z, tiling.w};
}

void MaterialProperties::SetTextureOffset(PropertyId id, Vector2 offset) {
    Vector4& tiling = FindOrAdd(id, UNTILED).value;
    tiling = {tiling.x, tiling.y, offset.x, offset.y};
}

void MaterialProperties::Apply(const MaterialProperties& other) {
    // Each entry is replaced whole, its texture included, while entries that `other` lacks stay as
    // they are.
    for (const Entry& entry : other._entries)
        FindOrAdd(entry.id, entry.value) = entry;
}

// The pointer lasts only until an entry is added, since that may move the list.
const MaterialProperties::Entry* MaterialProperties::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : &*found;
}

// `initial` matters only for a new entry. The reference is good until the next addition, so
// callers use it at once.
MaterialProperties::Entry& MaterialProperties::FindOrAdd(PropertyId id, Vector4 initial) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? _entries.emplace_back(Entry{id, initial}) : *found;
}

void MaterialProperties::Read(const Node& node, Reader& reader) {
    for (const Node& entry : node.Entries())
        ReadEntry(entry, reader);
}

void MaterialProperties::ReadEntry(const Node& entry, Reader& reader) {
    // The required underscore makes a misspelt material field fail here instead of passing as a
    // property.
    if (!entry.Key().starts_with('_'))
        entry.Fail(fmt::format("'{}' is unknown; a shader property's name begins with _", entry.Key()));
    const PropertyId id = entry.Key();
    // The form of the value decides its kind: a map is a texture, a list a vector and a number a
    // float. Anything else is read as a colour.
    if (entry.IsMap()) {
        entry.AllowOnly({"texture", "scale", "offset"});
        if (const Node* texture = entry.Find("texture"))
            SetTexture(id, reader.Read<Ref<Texture>>(*texture));
        if (const Node* scale = entry.Find("scale"))
            SetTextureScale(id, reader.Read<Vector2>(*scale));
        if (const Node* offset = entry.Find("offset"))
            SetTextureOffset(id, reader.Read<Vector2>(*offset));
    } else if (entry.IsList()) {
        const std::span<const Node> items = entry.Items();
        if (items.size() > 4)
            entry.Fail("a shader property holds four numbers at most");
        // Numbers left out come from here, so a list of 0.5 and 0.2 becomes (0.5, 0.2, 0, 1).
        Vector4 value{0, 0, 0, 1};
        for (std::size_t i = 0; i < items.size(); ++i)
            value[static_cast<int>(i)] = items[i].AsFloat();
        SetVector(id, value);
    } else if (entry.IsNumber()) {
        SetFloat(id, entry.AsFloat());
    } else {
        SetColor(id, reader.Read<Color>(entry));
    }
}
