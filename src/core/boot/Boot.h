#pragma once

#include <string>
#include <vector>

/// The ways into the game, for a program that has just made its `Engine`. The scene appears in the next frame.
namespace Boot {

/// As a player starts it: the title cards, then the title.
void StartGame();

/// Goes straight to a scene. If it is a delivery's, the save is first moved to that delivery.
/// False, with nothing changed, if there is no such scene.
[[nodiscard]] bool StartAtScene(const std::string& scene);

/// Each delivery's scene, in story order, without the asides that only another delivery leads to.
std::vector<std::string> DeliveryScenes();

} // namespace Boot
