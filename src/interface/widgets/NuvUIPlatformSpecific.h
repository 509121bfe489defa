#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Device.h"

struct NuvUIPlatformSpecificProfile {
    enum class Aspect { Both, Widescreen, Squarescreen };

    std::vector<RuntimePlatform> platforms;
    float scaleMultiplier = 1; ///< Times the holder's scale at start.
    Vector3 positionOffset{};
    Aspect aspectRatio = Aspect::Both;

    bool CheckAspect() const;
};

/// Scales and moves a holder once, at start, by the last profile that suits the platform and the screen's shape.
class NuvUIPlatformSpecific final : public Component {
public:
    Ref<SceneObject> holder;
    std::vector<NuvUIPlatformSpecificProfile> profiles;

    void UpdateLayout();
    void UpdateLayoutForProfile(const NuvUIPlatformSpecificProfile& profile);

private:
    void OnStart() override;

    Vector3 startScale{}, startLocalPosition{};
};
