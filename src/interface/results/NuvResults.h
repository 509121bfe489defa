#pragma once

#include "platform/audio/CueName.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class ButtonDeluxe;
class NuvRaccoonPopupWindow;
class Renderer;
class StyledText;

/// The screen after a level: success, the experience bar, and Tidy's sign-off on the way to the hub.
/// It runs on scaled time, and any scene load puts it away.
class NuvResults final : public Component {
public:
    Ref<SceneObject> resultsHolder;
    Ref<StyledText> successText;
    Ref<SceneObject> xpBarHolder;
    Ref<SceneObject> xpBar; ///< Its x scale is the fill.
    Ref<StyledText> xpText;
    std::vector<Ref<StyledText>> rankText;
    float xpNumberModifier = 1248; ///< The points of a full bar.
    Ref<ButtonDeluxe> encyclopediaButton, doneButton;
    Ref<SceneObject> encyclopediaNewIcon;
    Ref<Renderer> reflectionQuadRenderer;
    float reflectionMaxAlpha = 0.1f; ///< 0..1.
    CueName musicName = "mus_results";
    Ref<NuvRaccoonPopupWindow> quadcopterPopup; ///< Announces the new level, once the bar is full.

    Ref<Renderer> outroBG;       ///< "_Fade" runs from 0 (invisible) to 1.
    Ref<Renderer> outroLogo;     ///< "_Blur" runs from 0 (sharp) to 1 (gone).
    Ref<StyledText> outroSlogan; ///< Comes and goes with the logo.
    float outroTime = 4;         ///< Seconds.
    float outroAnimTime = 0.66f; ///< Seconds that the logo takes to come, and to go.

    void PlayIntro();
    /// The share of the experience-earning deliveries that is done, 0..1.
    static float GetXPBarAmount();

    /// Only clears the badge: the button also calls the pause menu, which opens the encyclopedia.
    void OnPressEncyclopediaButton();
    void OnPressDoneButton();

private:
    void OnStart() override;
    void Setup();
    void DetermineXP();
    void ShowXP(float fill);
    void ShowOutro(bool show);
    void SetLogoBlur(float blur);

    Routine IntroRoutine();
    Routine FadeInReflection();
    Routine ShowXPBar();
    Routine FillXPBar();
    Routine AnnounceLevelUp();
    Routine OutroRoutine();
    Routine FadeInOutroBG();
    Routine AnimateLogo(bool in);

    float currentXP = 0, nextXP = 0; ///< The fill before and after this delivery.
    Sound _fillSound;
    bool _isLevelUpOpen = false;
};
