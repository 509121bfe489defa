#pragma once

#include "platform/base/Ref.h"

#include <vector>

class Node;
class SceneObject;

/// Logs an error for each mistake in a built scene that loads well but would spoil play (docs/authoring/levels.md).
void CheckSceneTraps(const Node& scene, const std::vector<Ref<SceneObject>>& roots);
