/*
 * Mixes the band by volume: the three loops start together, muted, and are turned up or down as
 * instruments come and go. Once enough are inside, they are combined into `assembledObj`, and from
 * then on only that object's entry and exit change the sound.
 */
#include "hole/attachments/HoleMusic.h"

#include "core/RM.h"
#include "hole/HoleContents.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleMusic, FIELDS(particles, minInstruments, assembledObj));

namespace {

constexpr const char* WHOLE_SONG = "UkeLoopComplete";
constexpr Vector3 NOTES_OFFSET{0, 0.6f, 0};

} // namespace

void HoleMusic::OnStart() {
    RM::holeMusic = this;
    if (particles)
        particles->Stop();
    // The order must match `Instrument`, whose values index this array.
    _parts = {Audio::Play("UkeLoop_Shaker"), Audio::Play("UkeLoop_Uke1"), Audio::Play("UkeLoop_Uke2")};
    SetAllParts(false);
}

void HoleMusic::OnUpdate() {
    if (_musicOn && particles)
        particles->Owner().SetPosition(RM::holePos + NOTES_OFFSET);
}

void HoleMusic::SetActivated(bool state, Ref<SceneObject> instrument) {
    _musicOn = state;
    if (_assembled && instrument != assembledObj)
        return;
    SetPartOf(*instrument, state);
    if (state)
        Join(*instrument);
    else
        Leave(*instrument);
}

void HoleMusic::Join(SceneObject& instrument) {
    if (particles) {
        particles->Play();
        particles->Owner().SetTag("music");
    }
    // An instrument reported twice is counted once, and `Leave` erases it, so the count covers
    // only those inside now.
    if (std::ranges::find(_instruments, Ref(instrument)) == _instruments.end()) {
        _instruments.push_back(instrument);
        Log::Info("Added instrument:  {}, Count: {}", instrument.Name(), _instruments.size());
    }
    if (!_assembled && std::ssize(_instruments) >= minInstruments) {
        // Set before the routine starts and never cleared, so the band combines only once, even
        // when `assembledObj` joins the list later.
        _assembled = true;
        StartRoutine(Combine());
    }
    if (_assembled) {
        // Also runs in the call that completes the band, so all parts sound from that moment.
        SetAllParts(true);
        Audio::Stop(WHOLE_SONG);
    }
}

void HoleMusic::Leave(SceneObject& instrument) {
    if (particles) {
        particles->Stop();
        particles->Owner().SetTag("");
    }
    std::erase(_instruments, Ref(instrument));
    if (_assembled) {
        SetAllParts(false);
        // Outside the hole the finished song replaces the muted parts; `Join` stops it again.
        Audio::Play(WHOLE_SONG);
    }
}

Routine HoleMusic::Combine() {
    if (const Ref<ParticleSystem> notes = assembledObj->GetInChildren<ParticleSystem>())
        notes->Owner().SetTag("music");
    // The last instrument is not on the stack until its swallow is over.
    co_await EndOfFrame();
    RM::holeContents->Combine(_instruments, assembledObj);
}

void HoleMusic::SetPartOf(const SceneObject& instrument, bool state) {
    // An object whose name is not in the enumeration changes no part.
    if (const std::optional<int> kind = Enumeration::Of<Instrument>().ValueOf(instrument.Name()))
        SetMusicType(static_cast<Instrument>(*kind), state);
}

void HoleMusic::SetMusicType(Instrument instrument, bool state) {
    // `CassettePlayer` has the value 3 but there are only parts 0 to 2, so it passes without
    // effect.
    if (const auto index = static_cast<std::size_t>(instrument); index < _parts.size())
        _parts[index].SetVolume(state ? 1 : 0);
}

void HoleMusic::SetAllParts(bool state) {
    for (const Sound& part : _parts)
        part.SetVolume(state ? 1 : 0);
}
