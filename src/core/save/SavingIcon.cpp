/*
 * Shows the icon by scaling it up from nothing and hides it by scaling it back. Each new request
 * first stops the running timer and easing, so that two never compete for the scale.
 */
#include "core/save/SavingIcon.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SavingIcon, FIELDS(icon, oneshotHoldTime, fadeTime), OPERATIONS(SaveOneshot, StartSave, EndSave));

void SavingIcon::OnStart() {
    RM::savingIcon = this;
    // The size must be read before the icon is shrunk, or it would grow to nothing.
    _startSize = icon->LocalScale();
    icon->SetLocalScale(Vec3::ZERO);
}

void SavingIcon::SaveOneshot() {
    // The hold starts once the icon has grown: by default 1 second in, 2 held and 1 out.
    Show([self = Ref(this)] { self->_oneshotTimer = self->StartRoutine(self->OneshotRoutine()); });
}

Routine SavingIcon::OneshotRoutine() {
    co_await RealSeconds(oneshotHoldTime);
    EndSave();
}

void SavingIcon::Show(std::function<void()> onShown) {
    if (Globals::disableGameUI)
        return;
    _oneshotTimer.Stop();
    _scaleEase.Stop();
    _scaleEase =
        VrinEasing::EaseLocalScaleTo(icon, _startSize, fadeTime, EaseType::EaseOutBack, std::move(onShown), true);
}

void SavingIcon::EndSave() {
    _oneshotTimer.Stop();
    _scaleEase.Stop();
    _scaleEase = VrinEasing::EaseLocalScaleTo(icon, Vec3::ZERO, fadeTime, EaseType::EaseOutExpo, {}, true);
}
