#pragma once

#include "platform/audio/Cue.h"

#include <string_view>

class Node;

/// Reads the text of a cue, as docs/authoring/sound.md describes it. Faults throw `ContentError`.
namespace CueReader {

using Keys = std::vector<std::string_view>;

/// A cue with the clips of an effect or a score, and the settings usual for its kind.
Cue ReadSound(const Node& text);
/// The keys that `ReadSound` reads from that map.
Keys SoundKeys(const Node& text);
/// Applies how it is played: volume, category and the like. Any key that is neither a setting nor in `others` fails.
void ReadSettings(const Node& text, const Keys& others, Cue& cue);

} // namespace CueReader
