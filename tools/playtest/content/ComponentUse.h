#pragma once

#include <set>
#include <string_view>

class SceneObject;

/// Which registered components the content places, so that one that nothing uses, neither content nor the code that
/// adds components by type, is found. Each that is rightly unused has its reason in the table of ComponentUse.cpp.
class ComponentUse {
public:
    /// Notes every component on `root` and below, as it was built from content.
    void Note(const SceneObject& root);
    /// Logs an error for each unused component without a reason, and for each reason whose component is in use.
    void Check() const;

private:
    std::set<std::string_view> _placed;
};
