#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class IndicatorLight;
class Material;
class Renderer;

/// A card reader. Idle, its lights flicker in the card's colour; a good card flashes them green with four beeps, a bad
/// one white with seven, and then they flicker again.
class KeycardSwiper final : public Component {
public:
    Color keycardbaseColor = Color::GREY; ///< Of the card slot.
    Color keycardColor = Color::WHITE;
    Ref<Renderer> swiperRenderer; ///< Its fourth material is the slot's.
    std::vector<Ref<IndicatorLight>> lights;
    bool updateLightFlicker = true;

    void OnKeycardSuccess() { StartRoutine(SuccessRoutine()); }
    void OnKeycardFailure() { StartRoutine(FailureRoutine()); }
    void SetColor(Color c);
    void SetLightsColor(bool mainColor, Color c);
    void SetLights(float val, bool force);

private:
    Color _keycardColorClear;
    Ref<Material> _swiperMat;

    void OnStart() override;
    void OnUpdate() override;

    Routine SuccessRoutine();
    Routine FailureRoutine();
};
