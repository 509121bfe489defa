#include "props/toys/Radio.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Radio, FIELDS(soundTitle, maxVolume));

void Radio::OnStart() {
    _music = Audio::Play(soundTitle);
}

void Radio::OnUpdate() {
    constexpr float SILENT_Y_POS = -10;
    _music.SetVolume(Clamp01(Lerp(maxVolume, 0, InverseLerp(0, SILENT_Y_POS, Owner().Position().y))));
}

void Radio::OnDisable() {
    // Or one that is put away would play on at its last volume.
    _music.SetVolume(0);
}
