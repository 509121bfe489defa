#pragma once

#include "platform/scene/Component.h"

class NuvDelivery;

/// The objects of a scene that belong to one delivery.
struct MultiLevelData {
    Ref<NuvDelivery> deliveryData; ///< Empty for a group that shows when no other does.
    Ref<SceneObject> gameObjectHolder;
    std::vector<Ref<SceneObject>> sharedGameObjects; ///< Needed by this group, and perhaps by others too.

    /// For developers: makes its delivery the current one, and shows it.
    void SetAsCurrentDelivery() const;
};

/// Lets one scene serve several deliveries, by showing only the current one's objects.
class MultiLevelManager final : public Component {
public:
    std::vector<MultiLevelData> levels;

    void Setup(Ref<NuvDelivery> currentDelivery);

private:
    void OnStart() override;
};
