#pragma once

#include "platform/scene/Component.h"

#include <functional>

/// The sign that progress is being saved. It runs on real time.
class SavingIcon final : public Component {
public:
    Ref<SceneObject> icon;
    float oneshotHoldTime = 2; ///< Seconds.
    float fadeTime = 1;        ///< Seconds to grow or to shrink.

    /// Shows it for a moment.
    void SaveOneshot();
    /// Shows it until `EndSave`.
    void StartSave() { Show({}); }
    void EndSave();

private:
    void OnStart() override;

    void Show(std::function<void()> onShown);
    Routine OneshotRoutine();

    Vector3 _startSize{};
    RoutineHandle _oneshotTimer, _scaleEase;
};
