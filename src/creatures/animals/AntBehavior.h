#pragma once

#include "platform/scene/Component.h"

/// An ant. Swallowed or slapped, it respawns; it never counts or grows the hole.
class AntBehavior final : public Component {
public:
    bool isFollowing = false;

    void OnSlap();
    bool GetIsFollowing() const { return isFollowing; }
};
