#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/math/Color.h"
#include "platform/math/Easing.h"
#include "platform/scene/Component.h"

class Renderer;
class StyledText;

/// One health bar of the boss fight. It runs in scaled time, and shakes when it loses.
class NuvStatusBars final : public Component {
public:
    Ref<SceneObject> bossFightBarHolder;
    Ref<Renderer> bossFightBarRenderer; ///< The fill: "_Cutoff" is its amount, "_BottomColor" its colour.
    Color bossFightBarColor = Color::RED;
    Color bossFightBarColorOverdrive = Color::YELLOW;
    Ref<StyledText> bossNameText;
    std::string bossNamePrefix = "<w=wander><c=boss>";
    float dipUnderLetterbox = 0; ///< Units that it sinks while a cutscene's bars cover the edge of the screen.

    /// Animated, the bar grows and then fills from nothing. Let one animation end before asking for the next.
    void SetBossFightBar(bool on, bool animate, bool overdrive);
    /// A change that is under way jumps to its end first.
    void ChangeBossFightBarAmount(float newAmount, float delay, float barChangeTime);
    void SetBossFightBarAmount(float amount);
    float GetBossFightBarAmount() const { return _amount; }
    void SetBossFightBarColor(Color c);
    void SetBossName(const std::string& newBossName);
    void ShakeBossFightBar();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSceneLoaded();
    Vector3 CollapsedScale() const { return {0, _bossFightBarStartScale.y, 0}; }
    Routine ShowRoutine(bool overdrive);
    Routine HideRoutine();
    Routine FillRoutine(float amount, float seconds, EaseType ease);
    Routine ChangeRoutine(float newAmount, float delay, float barChangeTime);

    SpringVector3 _bossFightPositionSpring{60, 0.1f};
    float _dip = 0; ///< How far it has sunk under the letterbox, in units.
    Vector3 _bossFightBarStartScale{};
    RoutineHandle _changeBossFightBarAmountRoutine;
    float _amount = 0;
    float _settingToNewAmount = 0;
};
