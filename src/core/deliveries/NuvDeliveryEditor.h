#pragma once

#include "platform/scene/Component.h"

#include <map>

class NuvDelivery;
class Node;
class Reader;

/// Holds the game's progression, on the template "DeliveryEditor". The list is the one statement of the story's order:
/// each delivery's `index`, `completesGame`, `nextScene` and `messageBeforePlay` are filled in from it as it is read.
/// An aside (`NuvDelivery::aside`) stands in the list but not in the story's order: it keeps its own `nextScene`.
class NuvDeliveryEditor final : public Component {
public:
    static constexpr const char* BETWEEN_DELIVERIES = "results";
    static constexpr const char* AFTER_THE_LAST = "scn_credits";
    /// The hub block that leads into a delivery is named after the one before it.
    static constexpr const char* HUB_BLOCKS = "hub/";

    std::vector<Ref<NuvDelivery>> deliveryList; ///< In story order. Saves refer to positions in it.

    /// Throws `ContentError`.
    static const NuvDeliveryEditor& Load();

    /// Each delivery's index, by its scene.
    std::map<std::string, int> GetDict() const;

    /// Where the save goes once that delivery is complete: the next one of the story, past any asides, or, for an
    /// aside, the delivery it leads back to. One past the end after the last.
    int GetIndexAfter(const NuvDelivery& delivery) const;
    /// The delivery of the story that comes last before that index, past any asides: the one whose completion moved
    /// the save there. 0 if there is none.
    int GetIndexBefore(int index) const;

    /// Reads the list, and fills in what follows from it. A value written by hand that disagrees is logged.
    void Read(const Node& node, Reader& reader);
};
