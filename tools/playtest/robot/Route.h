#pragma once

#include <string_view>

class Robot;

/// The puzzle steps of one level: what a player works out from the screen. A route names objects, never coordinates or
/// times, and ends where swallowing whatever fits will finish the level. Each is a file in routes/:
///
///     const Route ROUTE("scn_mill", [](Robot& robot) {
///         robot.Visit("Pond", [] { return RM::holeContents->GetWater(); });
///     });
class Route {
public:
    using Steps = void (*)(Robot&);

    Route(std::string_view scene, Steps steps);

    /// Null for a level that needs none.
    static const Route* For(std::string_view scene);

    const Steps play;
};
