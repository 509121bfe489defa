#pragma once

#include "platform/scene/Component.h"

/// Lets a scene's events open the store, and go on when the player leaves it.
class StoreHelper final : public Component {
public:
    EventList onCompleteStore;

    void PlayStoreRoutine();
};
