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

    /// How a route of another name ends.
    enum class Ending {
        Elsewhere, ///< Once it has seen where its way leads, as by losing on purpose; it throws `Stall` if not there.
        Won, ///< By swallowing what is left, as the level's own, after a detour that some players take; what the route
             ///< still avoids then, it means to leave till the end.
    };
    /// When its steps begin.
    enum class Start {
        Steering, ///< Once the hole can be steered.
        AtOnce,   ///< With the level's first screen, for what happens before play, such as the phone.
    };

    Route(std::string_view scene, Steps steps);
    /// One played by `level SCENE --route NAME`.
    Route(std::string_view scene, std::string_view name, Steps steps, Ending ending = Ending::Elsewhere,
          Start start = Start::Steering);

    /// Null for a level that needs none, or has no route of that name.
    static const Route* For(std::string_view scene, std::string_view name = "");

    const Steps play;
    const Ending ending;
    const Start start;
};
