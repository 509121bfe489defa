/*
 * Reads a cue's name, null as empty, and looks it up at once, which also reads that cue.
 */
#include "platform/audio/CueName.h"

#include "platform/audio/CueIndex.h"
#include "platform/base/PerRun.h"
#include "platform/content/Node.h"

void ReadPlain(CueName& value, const Node& node) {
    value = node.IsNull() ? CueName() : CueName(node.AsString());
    PerRun<CueIndex>().FindOrWarn(value, &node);
}
