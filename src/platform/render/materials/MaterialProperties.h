#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

class Node;
class Reader;
class Texture;

/// The name of a shader property, as a number. It converts from text; keep one where it is used every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;

    friend bool operator==(PropertyId, PropertyId) = default;

private:
    int _index = 0;
};

/// Values for a shader's properties: those of a material, or a block that one renderer lays over its materials.
/// Every shader takes "_Color" and "_Alpha", and things that differ only in those two are drawn together.
class MaterialProperties {
public:
    struct Entry {
        PropertyId id;
        Vector4 value{}; ///< A float is in x. For a texture: its scale, then its offset.
        Ref<Texture> texture;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }

    /// An absent float or vector reads as zero, and an absent colour as white.
    float GetFloat(PropertyId id) const;
    Color GetColor(PropertyId id = "_Color") const;
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    Vector2 GetTextureOffset(PropertyId id) const;

    void SetFloat(PropertyId id, float value);
    void SetColor(PropertyId id, Color color);
    /// Sets "_Color".
    void SetColor(Color color);
    void SetVector(PropertyId id, Vector4 value);
    void SetTexture(PropertyId id, Ref<Texture> texture);
    void SetTextureScale(PropertyId id, Vector2 scale);
    void SetTextureOffset(PropertyId id, Vector2 offset);

    /// Takes every value that `other` has.
    void Apply(const MaterialProperties& other);
    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    /// A map whose values are numbers, colours, lists of numbers or `{texture: NAME, scale: S, offset: O}`.
    void Read(const Node& node, Reader& reader);

protected:
    void ReadEntry(const Node& entry, Reader& reader);

private:
    Entry& FindOrAdd(PropertyId id, Vector4 initial);

    std::vector<Entry> _entries;
};
