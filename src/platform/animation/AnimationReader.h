#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/Script.h"

/// Reads the lines of an animation set (docs/authoring/animation.md). Faults throw `ContentError`.
AnimationSet ReadAnimationSet(const ScriptLibrary& library, std::string_view name);
