#pragma once

#include "platform/scene/Component.h"

#include <vector>

class HeadLookAt;
class ShakyCam;

/// A puppet rig for filming Tib at his desk. A, W and D turn his head, S makes him cough, Space changes Nell's pose and
/// Z the shot.
class PromoStreamerAnimator final : public Component {
public:
    struct ShotSet {
        std::vector<Ref<SceneObject>> objects;
    };

    Ref<HeadLookAt> raccoonHeadLookAt;
    Ref<ShakyCam> raccoonShakyCam; ///< The cough.
    Ref<SceneObject> lookTargetCough, lookTargetScreen, lookTargetMic, lookTargetNell;
    std::vector<Ref<SceneObject>> nellAnimations; ///< One object for each pose.
    std::vector<ShotSet> shots;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Look(Ref<SceneObject> target, bool coughing);
    void ShowPose(std::size_t index);
    void ShowShot(std::size_t index);

    Vector3 _raccoonStartPos{};
    std::size_t _nellIndex = 0, _shotIndex = 0;
};
