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
    /// One that leaves the level another way, as by losing on purpose, played by `level SCENE --route NAME`. It ends
    /// once it has seen where that way leads, and throws `Stall` if it does not get there.
    Route(std::string_view scene, std::string_view name, Steps steps);

    /// Null for a level that needs none, or has no route of that name.
    static const Route* For(std::string_view scene, std::string_view name = "");

    const Steps play;
};
