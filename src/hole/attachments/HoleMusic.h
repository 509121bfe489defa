#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

class ParticleSystem;

/// An object tagged "musicalinstrument" is named after one of these.
enum class Instrument { Shaker, Uke1, Uke2, CassettePlayer };

/// The band in the hole: each swallowed instrument adds its part, and enough of them become one object.
class HoleMusic final : public Component {
public:
    Ref<ParticleSystem> particles; ///< The rising notes; optional.
    int minInstruments = 1;        ///< Different instruments in the hole before the band becomes one object.
    Ref<SceneObject> assembledObj; ///< Stands for the whole band.

    /// An instrument went in or came out.
    void SetActivated(bool state, Ref<SceneObject> instrument);
    void SetMusicType(Instrument instrument, bool state);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Join(SceneObject& instrument);
    void Leave(SceneObject& instrument);
    void SetPartOf(const SceneObject& instrument, bool state);
    void SetAllParts(bool state);
    Routine Combine();

    std::vector<Ref<SceneObject>> _instruments;
    std::array<Sound, 3> _parts; ///< By `Instrument`. They run from the start, to stay in time.
    bool _musicOn = false;
    bool _assembled = false;
};
