/*
 * Drives a set of screens, each an HQSecurityCam record with its own material, and ends the level
 * by switching one of them off. SetTVOff decides what the screens show, then sends the chosen one
 * through SetCam and Set into TurnOffRoutine, while the cutscene, light and sound change at once.
 * The routine is started on the HQSecurityTV component, and its last step completes the level.
 * Setup must come before Set, which reads the colours through _manager.
 */
#include "finale/headquarters/HQSecurityTV.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/light/LightManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_RECORD(HQSecurityCam, FIELDS(channel, tv, texture, renderTex, renderTexCam, onTurnOn));
REGISTER_COMPONENT(HQSecurityTV,
                   FIELDS(lightManager, cams, colorOn, colorOff, textureStatic, camHolder, cutscene, sceneLight, bg),
                   OPERATIONS(SetChannelAnthro, SetChannelBio));

namespace {
constexpr int SCREEN_SLOT = 2;
constexpr Vector2 STATIC_SCROLL{4, 1}; ///< Per second.
constexpr float FADE_TO_DARK = 0.6f;
} // namespace

void HQSecurityCam::Setup(HQSecurityTV& manager) {
    _manager = manager;
    tvMat = tv ? tv->GetMaterial(SCREEN_SLOT) : nullptr;
    if (!tvMat)
        Log::Warning("A screen of the security monitor has no screen material");
}

void HQSecurityCam::Set(bool on, bool animate, bool useRenderCam) {
    // Has to stay ahead of the material check, or a screen without a material would not start the
    // routine that completes the level. When switching on, animate has no effect.
    if (animate && !on) {
        _manager->StartRoutine(TurnOffRoutine());
        return;
    }
    if (!tvMat)
        return;
    if (on) {
        // A live picture needs its camera enabled; a still texture needs neither the camera nor
        // the event.
        if (useRenderCam && renderTexCam) {
            renderTexCam->SetEnabled(true);
            onTurnOn.Invoke();
        }
        tvMat->SetColor(ID_COLOR, _manager->colorOn);
        tvMat->SetTexture(ID_TEXTURE, useRenderCam ? renderTex : texture);
    } else {
        tvMat->SetColor(ID_COLOR, _manager->colorOff);
        tvMat->SetTexture(ID_TEXTURE, nullptr);
    }
}

Vector3 HQSecurityCam::GetCamPosition() const {
    return tv ? tv->Owner().Position() : Vector3{};
}

Routine HQSecurityCam::TurnOffRoutine() {
    // Copies: the record lives in the monitor's list. A screen without its material still ends the level.
    const Ref<Material> screen = tvMat;
    const Ref<HQSecurityTV> manager = _manager;
    const auto tint = [&](Color color) {
        if (screen)
            screen->SetColor(ID_COLOR, color);
    };
    const auto show = [&](Ref<Texture> picture) {
        if (screen)
            screen->SetTexture(ID_TEXTURE, picture);
    };
    co_await Seconds(TIME_PREDELAY);
    tint(Color::WHITE);
    show(manager->textureStatic);
    const Sound noise = Audio::Play("Static");
    Vector2 offset{};
    for (float timer = 0; timer < TIME_STATIC;) {
        // The offset grows with time, not frames: after half a second it is about (2, 0.5).
        offset += STATIC_SCROLL * Time::Delta();
        if (screen)
            screen->SetTextureOffset(ID_TEXTURE, offset);
        timer += Time::Delta();
        co_await NextFrame();
    }
    noise.Stop();
    Audio::Play("TV Off");
    show(nullptr);
    for (float timer = 0; timer < FADE_TO_DARK; timer += Time::Delta()) {
        // Most of the darkening comes early: 0.3 seconds into the 0.6, the ease is already at
        // about 0.97.
        tint(Lerp(Color::WHITE, manager->colorOff, VrinEasing::EaseOutExpo(0, 1, timer / FADE_TO_DARK)));
        co_await NextFrame();
    }
    // The last frame of the ramp may fall short of its end.
    tint(manager->colorOff);
    co_await Seconds(TIME_ENDDELAY);
    RM::levelSettings->ForceLevelComplete();
}

void HQSecurityTV::OnStart() {
    if (bg)
        bg->SetActive(false);
    if (sceneLight)
        sceneLight->SetEnabled(false);
    for (HQSecurityCam& cam : cams) {
        cam.Setup(*this);
        cam.Set(false, false, false);
    }
}

// Gives the first record with the channel, so a second one with the same channel is not reached,
// or null if there is none. The pointer leads into cams itself, so don't keep it across a change
// to that list.
HQSecurityCam* HQSecurityTV::GetCam(Channel channel) {
    const auto found = std::ranges::find(cams, channel, &HQSecurityCam::channel);
    return found == cams.end() ? nullptr : &*found;
}

void HQSecurityTV::SetCam(Channel channel, bool on, bool animate, bool useRenderCam) {
    if (HQSecurityCam* cam = GetCam(channel))
        cam->Set(on, animate, useRenderCam);
    else
        Log::Warning("The security monitor has no screen for channel {}", static_cast<int>(channel));
}

void HQSecurityTV::SetTVOff(Channel channel) {
    if (channel != Channel::Anthropology && channel != Channel::Biology)
        return;
    const bool anthro = channel == Channel::Anthropology;
    // For Biology, the Anthropology and Outside screens show their still textures and Biology its
    // live camera. For Anthropology, that screen is live, Biology goes dark and Outside keeps its
    // still.
    SetCam(Channel::Anthropology, true, false, anthro);
    SetCam(Channel::Biology, !anthro, false, !anthro);
    SetCam(Channel::Outside, true, false, false);
    // Must follow the calls above: the routine waits TIME_PREDELAY before the static, and the live
    // picture set there is what shows meanwhile.
    SetCam(channel, false, true, true);
    if (const HQSecurityCam* cam = GetCam(channel); cam && camHolder)
        camHolder->SetPosition(cam->GetCamPosition());
    // OnStart switched this light and the background off, so they appear only from here on.
    if (sceneLight)
        sceneLight->SetEnabled(true);
    if (cutscene)
        cutscene->OnPlay();
    RM::musicManager->StopMusic();
    Audio::Play("Conspiracy Cue");
    if (bg)
        bg->SetActive(true);
    if (lightManager)
        lightManager->SetAmbientColor(LightManager::LightType::Dim, false, 0);
}
