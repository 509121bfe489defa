#include "playtest/content/ComponentUse.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

#include <map>

namespace {

struct Adder {
    std::string_view type, file;
};

/// `Add<T>` and `GetOrAdd<T>` in the sources, found at build time.
constexpr Adder CODE_ADDS[] = {
#include "CodeAddedComponents.inc"
};

struct Reason {
    std::string_view type, why;
};

/// Every registered component that no content places and no code adds by type, with why that is right.
/// A component missing from content where it belongs is placed there, not listed here.
constexpr Reason UNPLACED[] = {
    {"Vacuum", "a developer's tool that sucks up a level; kept out of shipped scenes"},
};

constexpr std::string_view TABLE_FILE = "tools/playtest/content/ComponentUse.cpp";

} // namespace

void ComponentUse::Note(const SceneObject& root) {
    for (const Component* component : root.Components())
        for (const TypeInfo* type = &component->ComponentType(); type; type = type->base)
            _placed.insert(type->name);
    for (const Ref<SceneObject>& child : root.Children())
        Note(*child);
}

void ComponentUse::Check() const {
    std::map<std::string_view, std::string_view> addedBy;
    for (const Adder& adder : CODE_ADDS)
        addedBy.try_emplace(adder.type, adder.file);
    std::map<std::string_view, std::string_view> reasons;
    for (const Reason& reason : UNPLACED)
        if (!reasons.try_emplace(reason.type, reason.why).second)
            Log::Error("{}: '{}' has two reasons", TABLE_FILE, reason.type);

    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->kind != TypeInfo::Kind::Component)
            continue;
        const bool placed = _placed.contains(type->name);
        const auto adder = addedBy.find(type->name);
        const bool listed = reasons.contains(type->name);
        if (placed && listed)
            Log::Error("{}: '{}' is placed by content, so it needs no reason for being unused", TABLE_FILE, type->name);
        else if (adder != addedBy.end() && listed)
            Log::Error("{}: '{}' is added by {}, so it needs no reason for being unused", TABLE_FILE, type->name,
                       adder->second);
        else if (!placed && adder == addedBy.end() && !listed)
            Log::Error("No content places the component '{}' and no code adds it: place it where it belongs, or give "
                       "the reason in {}",
                       type->name, TABLE_FILE);
    }
    for (const Reason& reason : UNPLACED)
        if (const TypeInfo* type = TypeInfo::Find(reason.type); !type || type->kind != TypeInfo::Kind::Component)
            Log::Error("{}: there is no component '{}'", TABLE_FILE, reason.type);
}
