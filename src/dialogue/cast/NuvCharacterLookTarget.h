#pragma once

#include "platform/scene/Component.h"

#include <string>

/// A named place that a conversation can have characters look at.
class NuvCharacterLookTarget final : public Component {
public:
    std::string lookID;

    Vector3 GetPosition() const { return Owner().Position(); }

    /// The first active one, if any.
    static Ref<NuvCharacterLookTarget> GetTargetByID(std::string_view id);
    /// For developers: one id a line.
    static std::string GetAvailableIDs();
};
