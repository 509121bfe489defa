/*
 * Sets the camera's viewport at every update, so that it follows the screen's size, and gives back
 * the whole picture when disabled.
 */
#include "platform/render/effects/Letterbox.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

// Early, so that the frame's rays and camera walls already see a new screen size.
REGISTER_COMPONENT(Letterbox, PRIORITY(-1000), FIELDS(wantedAspect));

int Letterbox::VisibleHeight() const {
    // 1600x1200 at 16:9 gives 900 lines, and so two bars of 150. On a wider screen the clamp gives
    // the full height and no bars.
    const float fitted = static_cast<float>(Screen::Width()) / std::max(wantedAspect, 0.01f);
    return ClampInt(RoundToInt(fitted), 1, Screen::Height());
}

bool Letterbox::HasBars() const {
    return VisibleHeight() < Screen::Height();
}

void Letterbox::OnEnable() {
    // Applied at once, without waiting for the first update.
    OnUpdate();
}

void Letterbox::OnUpdate() {
    const auto screen = static_cast<float>(Screen::Height());
    const int bar = (Screen::Height() - VisibleHeight()) / 2;
    Get<Camera>()->viewport = {0, static_cast<float>(bar) / screen, 1, static_cast<float>(VisibleHeight()) / screen};
}

void Letterbox::OnDisable() {
    if (const Ref<Camera> camera = Get<Camera>())
        camera->viewport = {0, 0, 1, 1};
}
