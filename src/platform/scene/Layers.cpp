/*
 * Translates between layer numbers and names through an array indexed by number, filled from
 * `layers.yaml` and fetched through `PerRun`. Map keys and numbers in content pass the same range
 * check.
 */
#include "platform/scene/Layers.h"

#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <algorithm>
#include <array>

namespace Layers {
namespace {

int ReadNumber(const Node& node) {
    const int layer = node.AsInt();
    if (layer < 0 || layer >= COUNT)
        node.Fail("there is no layer '" + node.AsString() + "'");
    return layer;
}

struct Names : std::array<std::string, COUNT> {
    Names() {
        for (const Node& entry : Content::Document("layers.yaml").At("layers").Entries())
            (*this)[ReadNumber(entry.WithText(entry.Key()))] = entry.AsString();
    }
};

} // namespace

int Named(std::string_view name) {
    const Names& names = PerRun<Names>();
    const auto found = std::find(names.begin(), names.end(), name);
    // Layers without an entry hold an empty string, so an empty name would otherwise match the
    // first of them. Of duplicate names the lowest number wins.
    return found == names.end() || name.empty() ? -1 : static_cast<int>(found - names.begin());
}

std::string Name(int layer) {
    // The index is not checked: `layer` must be 0 to 31.
    const std::string& name = PerRun<Names>()[layer];
    return name.empty() ? std::to_string(layer) : name;
}

int Read(const Node& node) {
    if (node.IsNumber())
        return ReadNumber(node);
    const int layer = Named(node.AsString());
    if (layer < 0)
        node.Fail("there is no layer '" + node.AsString() + "'");
    return layer;
}

} // namespace Layers
