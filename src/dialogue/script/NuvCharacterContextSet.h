#pragma once

#include "platform/content/Asset.h"

#include <string>
#include <vector>

class Node;
class NuvDialogActor;
class Reader;

/// Contexts for several actors at once. Content writes it as a map from actor to context.
class NuvCharacterContextSet final : public Asset {
public:
    struct ActorContext {
        Ref<NuvDialogActor> actor;
        std::string context;
    };

    std::vector<ActorContext> actorContexts;

    void Read(const Node& node, Reader& reader);
};
