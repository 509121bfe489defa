#pragma once

#include "platform/math/Color.h"
#include "platform/math/Easing.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Camera;
class PropPromo;
class StyledText;

struct PropPromoColorSet {
    std::string name; ///< Of a `PropPromoManager::ColorEnum`.
    Color color;
};

/// A turntable for filming props one after another in a square window. Space starts and stops it.
class PropPromoManager final : public Component {
public:
    enum class ColorEnum { YELLOW, GREEN, BLUE, PINK, ORANGE };

    Ref<Camera> cam;
    Ref<SceneObject> holder; ///< The turntable.
    Ref<StyledText> stm;     ///< Shows the prop's title.
    float rotationSpeed = 1; ///< Seconds for each turn.
    int numberOfRotations = 2;
    EaseType easeType = EaseType::EaseInQuad;
    bool splitEase = true; ///< The second half of each turn follows `easeTypePart2`.
    EaseType easeTypePart2 = EaseType::EaseInQuad;
    std::vector<PropPromoColorSet> pallet;

    void AddProp(PropPromo& prop);
    /// Black for a colour that the pallet lacks.
    Color GetColor(ColorEnum color) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowProp(std::size_t index);
    void Turn();

    std::vector<Ref<PropPromo>> _props;
    std::size_t _currentPropIndex = 0;
    int _currentRots = 0;
    float _rotationTimer = 0;
    bool _isPlaying = false;
};

/// One of the turntable's props.
class PropPromo final : public Component {
public:
    std::string title;
    PropPromoManager::ColorEnum colorValue = PropPromoManager::ColorEnum::YELLOW; ///< The background.

private:
    void OnStart() override;
};
