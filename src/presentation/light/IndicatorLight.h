#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

class Material;

/// A lamp whose colour glides between two others.
class IndicatorLight final : public Component {
public:
    Color colorA = Color::GREEN;
    Color colorB = Color::RED;
    SpringFloat colorSpring; ///< 0 shows `colorA`, and 1 `colorB`.
    std::string colorName = "_TintColor";
    bool update = true;

    void SetTargetColor(float t) { colorSpring.TargetValue = Clamp01(t); }
    /// Jumps there, and glides back to the target.
    void SetCurrentColor(float t) { colorSpring.CurrentValue = t; }
    void SetColorA(Color color) { colorA = color; }
    void SetColorB(Color color) { colorB = color; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Material> _mat;
};
