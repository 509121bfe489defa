#pragma once

#include "platform/scene/TypeInfo.h"

#include <string>

class Node;

/// Content passes names as plain strings: a cue to play, a scene to load, a term to show, a clip or a state to play.
/// Each that does not exist warns, with the file and line of the call that names it. Cues, scenes and terms are
/// checked at once; a clip or state belongs to the target, whose fields may not have been read yet, so it waits.
namespace ArgumentCheck {

void Check(Object& target, ArgumentKind kind, const std::string& name, const Node& where);

/// Checks the clips and states named since the last call. Each build of objects ends with it.
void CheckWaiting();

} // namespace ArgumentCheck
