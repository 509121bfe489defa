#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Material;
class Renderer;
class WaterAnimation;
class WaterBlast;

/// The water in the hole: its children "Water Mesh", the surface, and "Water Blast", the jet.
class Water final : public Component {
public:
    bool isSoup = false; ///< Draining it also empties the soup.

    void SetMesh(bool state);
    /// Lets the surface rise or drain.
    void SetAnimation(bool in);
    /// Fires the jet for a second.
    void Blast();

    void SetWaterMat(Ref<Material> material);
    Color GetWaterColor() const;
    void SetWaterColor(Color color);
    Ref<WaterAnimation> GetWaterAnimation() const { return _waterAnimation; }

private:
    void OnStart() override;

    Ref<WaterAnimation> _waterAnimation;
    Ref<WaterBlast> _waterBlast;
    Ref<Renderer> _surface;
};
