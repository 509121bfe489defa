#include "playtest/robot/Route.h"

#include <map>

namespace {

std::map<std::string_view, const Route*>& Routes() {
    static std::map<std::string_view, const Route*> routes;
    return routes;
}

} // namespace

Route::Route(std::string_view scene, Steps steps) : play(steps) {
    Routes()[scene] = this;
}

const Route* Route::For(std::string_view scene) {
    const auto found = Routes().find(scene);
    return found == Routes().end() ? nullptr : found->second;
}
