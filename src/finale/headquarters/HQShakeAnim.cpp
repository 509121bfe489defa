/*
 * Plays one sound for each event of an earthquake animation. OnShakeEnd stops by name what OnShake
 * started, so the string in both must stay the same.
 */
#include "finale/headquarters/HQShakeAnim.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HQShakeAnim, OPERATIONS(OnJumpStart, OnJumpEnd, OnShake, OnShakeEnd, OnReveal));

void HQShakeAnim::OnJumpStart() {
    Audio::Play("sfx_earthquake_jump");
}

void HQShakeAnim::OnJumpEnd() {
    Audio::Play("sfx_earthquake_tremor");
}

void HQShakeAnim::OnShake() {
    Audio::Play("sfx_earthquake_loop");
}

void HQShakeAnim::OnShakeEnd() {
    Audio::Stop("sfx_earthquake_loop");
}

void HQShakeAnim::OnReveal() {
    Audio::Play("Animal Reveal");
}
