/*
 * Moves a timer up or down within the fade time and paints the material by the share reached.
 */
#include "levels/darkhouse/LightMask.h"

#include "platform/base/Time.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(LightMask, FIELDS(mat, isLit, changeTime, timer));

void LightMask::Update() {
    timer = std::clamp(timer + (isLit ? Time::Delta() : -Time::Delta()), 0.0f, std::max(changeTime, 0.0f));
    if (mat)
        mat->SetColor(Lerp(Color::BLACK, Color::WHITE, Brightness()));
}

void LightMask::SetChangeTime(float newTime) {
    // Needs the old `changeTime`, so it comes first: 0.3 of 0.75 is 0.4 bright, and a new time of
    // 2 gives a timer of 0.8.
    timer = newTime * Brightness();
    changeTime = newTime;
}

float LightMask::Brightness() const {
    return changeTime > 0 ? Clamp01(timer / changeTime) : (isLit ? 1.0f : 0.0f);
}
