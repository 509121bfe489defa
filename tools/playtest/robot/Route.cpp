/*
 * Each route enters itself in one shared table when constructed, and `For` finds it there by scene
 * and name.
 */
#include "playtest/robot/Route.h"

#include <map>
#include <string>

namespace {

using Key = std::pair<std::string, std::string>;

// Built on first call, because routes are globals in other files and may be constructed before
// this file's own.
std::map<Key, const Route*>& Routes() {
    static std::map<Key, const Route*> routes;
    return routes;
}

} // namespace

Route::Route(std::string_view scene, Steps steps) : Route(scene, "", steps) {}

Route::Route(std::string_view scene, std::string_view name, Steps steps, Ending ending, Start start)
    : play(steps), ending(ending), start(start) {
    // Stores only the address, so the route must outlive lookups; a second with the same key
    // replaces the first.
    Routes()[{std::string(scene), std::string(name)}] = this;
}

const Route* Route::For(std::string_view scene, std::string_view name) {
    const auto found = Routes().find({std::string(scene), std::string(name)});
    return found == Routes().end() ? nullptr : found->second;
}
