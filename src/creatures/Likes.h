#pragma once

#include <string>
#include <vector>

class SceneObject;

/// Tags, in order of preference.
using Likes = std::vector<std::string>;

bool IsLiked(const SceneObject& object, const Likes& likes);
