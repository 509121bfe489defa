#pragma once

#include "platform/scene/Component.h"

#include <map>

class NuvDelivery;

/// Holds the game's progression, on the template "DeliveryEditor".
class NuvDeliveryEditor final : public Component {
public:
    std::vector<Ref<NuvDelivery>> deliveryList; ///< In story order. Saves refer to positions in it.

    /// Throws `ContentError`.
    static const NuvDeliveryEditor& Load();

    /// Each delivery's index, by its scene.
    std::map<std::string, int> GetDict() const;
};
