/*
 * Remembers the holder's scale and position at start, then applies each matching profile to those
 * remembered values.
 */
#include "interface/widgets/NuvUIPlatformSpecific.h"

#include "core/services/ApplicationUtil.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(NuvUIPlatformSpecificProfile, FIELDS(platforms, scaleMultiplier, positionOffset, aspectRatio));
REGISTER_COMPONENT(NuvUIPlatformSpecific, FIELDS(holder, profiles), OPERATIONS(UpdateLayout));

// A ratio of exactly 1.5 counts as square: 4:3 (1.33) is Squarescreen, 16:9 (1.78) is Widescreen.
bool NuvUIPlatformSpecificProfile::CheckAspect() const {
    constexpr float WIDEST_SQUARE_SCREEN = 1.5f;
    const Aspect screen = Screen::Aspect() > WIDEST_SQUARE_SCREEN ? Aspect::Widescreen : Aspect::Squarescreen;
    return aspectRatio == Aspect::Both || aspectRatio == screen;
}

void NuvUIPlatformSpecific::OnStart() {
    startScale = holder->LocalScale();
    startLocalPosition = holder->LocalPosition();
    UpdateLayout();
}

void NuvUIPlatformSpecific::UpdateLayout() {
    for (const NuvUIPlatformSpecificProfile& profile : profiles)
        if (ApplicationUtil::IsRunningPlatform(profile.platforms) && profile.CheckAspect())
            UpdateLayoutForProfile(profile);
}

// Works from the start values, so calls replace each other instead of adding up: multipliers 2 and
// then 3 leave three times the start scale, not six. OnStart must have run first.
void NuvUIPlatformSpecific::UpdateLayoutForProfile(const NuvUIPlatformSpecificProfile& profile) {
    holder->SetLocalScale(startScale * profile.scaleMultiplier);
    holder->SetLocalPosition(startLocalPosition + profile.positionOffset);
}
