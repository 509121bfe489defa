#pragma once

#include "platform/base/Ref.h"

#include <string_view>
#include <vector>

class Node;
class SceneObject;

/// Logs an error for each mistake in a built scene that loads well but would spoil play (docs/authoring/levels.md).
/// `name` is the scene's, as deliveries name it.
void CheckSceneTraps(const Node& scene, std::string_view name, const std::vector<Ref<SceneObject>>& roots);
