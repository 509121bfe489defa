#include "platform/audio/CueName.h"

#include "platform/audio/CueBank.h"
#include "platform/base/PerRun.h"
#include "platform/content/Node.h"

void ReadPlain(CueName& value, const Node& node) {
    value = node.IsNull() ? CueName() : CueName(node.AsString());
    PerRun<CueBank>().FindOrWarn(value, &node);
}
