#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

class ButtonTriggerEvent;
class NuvDelivery;
class StyledText;
enum class ControlScheme;
enum class InputDevice;

/// The card that names the place before a level begins. It stays until its look's button calls `EndAnim`.
class Calendar final : public Component {
public:
    enum class DisplayType { Day, Location, Underground, App };

    Ref<SceneObject> holder; ///< Active while any look shows.

    // The `Location` look: a title bar that drops in, and a side bar that slides in.
    Ref<SceneObject> locationHolder, titleBar, sideBar;
    Ref<ButtonTriggerEvent> calendarButton;
    SpringVector3 titlebarSpring, sidebarSpring;
    Ref<StyledText> titleTextMesh;
    std::string titlePrefix = "<c=titleshine><w>";

    // The `Underground` look: a growing line, with one text at once and another a little later.
    Ref<SceneObject> undergroundHolder, undergroundLine;
    Ref<ButtonTriggerEvent> calendarUndergroundButton;
    Ref<StyledText> depthTextMesh, undergroundTextMesh;

    // The `App` look: the order as the contractor's phone shows it.
    Ref<SceneObject> appHolder, appTopBarHolder, appTimeBarHolder, appBottomBarHolder, appBattery;
    Ref<ButtonTriggerEvent> calendarButtonApp;
    SpringVector3 appTopBarHolderSpring, appTimeBarHolderSpring, appBottomBarHolderSpring;
    Ref<StyledText> appLocationNameText, appActorText, appControlInfoText, appTimeText;

    bool animating = false; ///< A look is showing or leaving.

    void StartAnim(DisplayType displayType);
    /// Sends the card away, and tells the level.
    void EndAnim();
    /// Sends the card away. `force` makes the underground line vanish at once.
    void ResetAnim(bool force);

    /// How to dismiss the card with the controls in use.
    static std::string GetAppControlInfoString();
    static bool GetIsUsingReverseGrammaticalLanguage();
    void UpdateAppBatteryLevel();
    void SetBatteryLevel(float level);

private:
    /// A part of the card that a spring carries between its authored place and one off the screen.
    struct Bar {
        Ref<SceneObject> object;
        SpringVector3* spring = nullptr;
        Vector3 restPos{}, awayPos{};

        void Enter();
        void Leave() { spring->TargetValue = awayPos; }
        void Update();
        bool HasLeft() const;
    };

    void OnStart() override;
    void OnUpdate() override;

    void StartApp();
    void ShowOrder(Ref<NuvDelivery> delivery);
    void ShowControlHint();
    void StartLocation();
    void StartUnderground();
    Routine UndergroundRoutine();
    void UpdateBars(std::vector<Bar>& bars, SceneObject& look);
    void UpdateUnderground();
    void ResetUnderground(bool force);
    void Hide(SceneObject& look);

    DisplayType _currentDisplayType = DisplayType::Day;
    std::vector<Bar> _locationBars, _appBars; ///< The first of each decides when the look has left.
    Vector3 _undergroundLineStartScale{}, _undergroundLineTargetScale{};
    float _undergroundScaleSpeed = 1;
    RoutineHandle _undergroundRoutine;
    ControlScheme _hintedScheme{};
    InputDevice _hintedDevice{};  ///< A gamepad and the keys share a scheme, but not a hint.
    float randomBatteryLevel = 1; ///< Shown when the device reports none.
};
