/*
 * Recovers enumerator names by walking the compiler's spelling from its end, one value per step,
 * then answers lookups by a linear search of the result.
 */
#include "platform/content/Enumeration.h"

#include "platform/content/Node.h"

#include <fmt/core.h>

// The spelling ends with "{(Door::State)-1, Door::State::Shut, Door::State::Open, (Door::State)2, ...}]": a value that
// has no name is written as a cast.
Enumeration::Enumeration(std::string_view spelling) {
    spelling.remove_suffix(std::string_view("}]").size());
    for (int value = FIRST + SPAN - 1; value >= FIRST; --value) {
        // For `(Door::State)2` the text after the last mark is `2`, preceded by `)`, so it is
        // skipped; for `Door::State::Open` it is `Open`, preceded by `:`, so it is kept. The names
        // are views into the spelling, which must outlive them, as `__PRETTY_FUNCTION__` does.
        const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
        // Values are met in falling order, so inserting at the front leaves them rising.
        if (spelling[spelling.size() - name.size() - 1] == ':')
            _entries.insert(_entries.begin(), {name, value});
        spelling = spelling.substr(0, spelling.rfind(','));
    }
}

std::string_view Enumeration::NameOf(int value) const {
    for (const Entry& entry : _entries)
        if (entry.value == value)
            return entry.name;
    return {};
}

std::optional<int> Enumeration::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

int Enumeration::Read(const Node& node) const {
    if (const std::optional<int> value = ValueOf(node.AsString()))
        return *value;
    std::string names;
    for (const Entry& entry : _entries)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
    node.Fail(fmt::format("'{}' is not one of: {}", node.AsString(), names));
}
