#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class Node;

/// The names of an `enum class` with values from -1 to 254. They need no declaring: they are taken from how the
/// compiler spells a function's template arguments.
class Enumeration {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    template <class E>
    static const Enumeration& Of() {
        static const Enumeration enumeration(Spell<E>(std::make_integer_sequence<int, SPAN>()));
        return enumeration;
    }

    /// By rising value.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    /// Fails with the list of names.
    int Read(const Node& node) const;

private:
    static constexpr int FIRST = -1, SPAN = 256;

    explicit Enumeration(std::string_view spelling);

    template <auto... values>
    static const char* SpellValues() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int... offsets>
    static const char* Spell(std::integer_sequence<int, offsets...>) {
        return SpellValues<static_cast<E>(FIRST + offsets)...>();
    }

    std::vector<Entry> _entries;
};

template <class E>
std::string_view EnumName(E value) {
    return Enumeration::Of<E>().NameOf(static_cast<int>(value));
}
