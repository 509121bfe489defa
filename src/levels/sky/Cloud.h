#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Material;

/// A cloud pinned in the sky. The hole's jet makes it swell, heavier and darker, until it is big enough to break loose.
class Cloud final : public Component {
public:
    static constexpr float CLOUD_GROW_SPEED = 1.005f; ///< Its growth in each physics step of a jet.

    Color saturatedColor = Color::GREY; ///< At `maxScale`.
    float maxScale = 3;                 ///< Of the length of its local scale.
    Color startColor = Color::WHITE;
    float startScale = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    float Size() const;

    Ref<Material> _material;
};
