/*
 * Renders notes to samples with FluidSynth, offline and without a sound device. Play seats each
 * instrument on the MIDI channel of its index, turns the notes into a sorted list of key changes,
 * and alternates between rendering up to a change and applying it. Each Orchestra owns one synth,
 * which keeps its state between calls, so Play ends by silencing it for the next piece. PlayOne is
 * Play with a single dry note, mixed down to mono.
 */
#include "platform/audio/synthesis/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int DRUM_BANK = 128;
constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;

// Rounds to the nearest step: 0.5 gives 63.5 and so 64, the MIDI centre.
int ToMidi(float fraction) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 127.0f));
}

/// A key going down or, with no velocity, coming up.
struct KeyChange {
    // The order of the fields is the sort order. Velocity comes right after the frame so that a
    // release, with 0, goes before a strike at the same frame.
    size_t frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyChange&) const = default;
};

/// In time order; at one instant, releases come first, so that a repeated note sounds again.
std::vector<KeyChange> ToKeyChanges(std::span<const Note> notes) {
    std::vector<KeyChange> changes;
    for (const Note& note : notes) {
        const auto channel = static_cast<int>(note.instrument);
        // A very soft note could round to velocity 0, which would mean a release, so a strike gets
        // at least 1.
        changes.push_back({FramesIn(note.start), std::max(1, ToMidi(note.velocity)), channel, note.key});
        changes.push_back({FramesIn(note.start + note.length), 0, channel, note.key});
    }
    std::ranges::sort(changes);
    return changes;
}

/// The library only renders for us: keep it from probing sound drivers and from printing its hints.
void QuietenLibrary() {
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    for (int level : {FLUID_WARN, FLUID_INFO}) {
        // Without a function, messages of that level are dropped; errors are still reported.
        fluid_set_log_function(level, nullptr, nullptr);
    }
}

} // namespace

struct Orchestra::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    // Stays FLUID_FAILED when the font can't be loaded; Play then returns silence.
    int font = FLUID_FAILED;

    Synth() {
        // The settings come before new_fluid_synth, which reads them as it builds the synth.
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(settings, "synth.polyphony", 96);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        synth = new_fluid_synth(settings);
        // The 0 leaves the channels' presets alone; Seat chooses them.
        font = IsSoundFontInstalled() ? fluid_synth_sfload(synth, SOUND_FONT, 0) : FLUID_FAILED;
    }

    ~Synth() {
        // The synth goes first, as it still uses the settings.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    void Seat(int channel, const MidiInstrument& instrument, float reverb) const {
        fluid_synth_program_select(synth, channel, font, instrument.isDrumKit ? DRUM_BANK : 0, instrument.program);
        // A level of 0.25 goes out as 64, and 64/127 squared is about 0.25 again.
        fluid_synth_cc(synth, channel, VOLUME_CONTROL, ToMidi(std::sqrt(instrument.level))); // The control is squared.
        fluid_synth_cc(synth, channel, PAN_CONTROL, ToMidi(0.5f + 0.5f * instrument.pan));
        fluid_synth_cc(synth, channel, REVERB_CONTROL, ToMidi(reverb));
    }

    void Render(Samples& out, size_t fromFrame, size_t toFrame) const {
        float* first = out.values.data() + 2 * fromFrame;
        // Left and right go to the same buffer, starting at 0 and 1 and stepping by 2, which
        // interleaves them.
        fluid_synth_write_float(synth, static_cast<int>(toFrame - fromFrame), first, 0, 2, first, 1, 2);
    }

    /// Also drains the library's inner block, which would open the next piece with a click.
    void Silence() const {
        constexpr size_t DRAIN_FRAMES = 256;
        fluid_synth_all_sounds_off(synth, -1);
        Samples discarded{2, std::vector<float>(2 * DRAIN_FRAMES)};
        Render(discarded, 0, DRAIN_FRAMES);
    }
};

Orchestra::Orchestra() {
    static std::once_flag quietened;
    std::call_once(quietened, [] {
        QuietenLibrary();
        const Synth first; // Fills the library's shared tables, which two threads must not do at once.
    });
    _synth = std::make_unique<Synth>();
}

// Defaulted here because unique_ptr needs the complete Synth to delete it.
Orchestra::~Orchestra() = default;

bool Orchestra::IsSoundFontInstalled() {
    std::error_code ignored;
    return std::filesystem::exists(SOUND_FONT, ignored);
}

Samples Orchestra::Play(std::span<const MidiInstrument> instruments, std::span<const Note> notes, double seconds,
                        float reverb) {
    const size_t frames = FramesIn(seconds);
    Samples out{2, std::vector<float>(2 * frames)};
    if (_synth->font == FLUID_FAILED) {
        return out;
    }
    fluid_synth_reverb_on(_synth->synth, -1, reverb > 0.0f);
    for (size_t i = 0; i < instruments.size(); ++i) {
        _synth->Seat(static_cast<int>(i), instruments[i], reverb);
    }
    size_t rendered = 0;
    for (const KeyChange& change : ToKeyChanges(notes)) {
        // Changes past the end are held to the last frame, so they render nothing and can't write
        // outside `out`.
        const size_t until = std::min(change.frame, frames);
        _synth->Render(out, rendered, until);
        rendered = until;
        // Velocity 0 makes this a note-off.
        fluid_synth_noteon(_synth->synth, change.channel, change.key, change.velocity);
    }
    _synth->Render(out, rendered, frames);
    _synth->Silence();
    return out;
}

Samples Orchestra::PlayOne(MidiInstrument instrument, int key, double seconds) {
    // Length and piece are equally long, so the release falls on the last frame and isn't heard.
    const Note note{.key = key, .length = seconds};
    const Samples stereo = Play({&instrument, 1}, {&note, 1}, seconds, 0.0f);
    Samples mono{1, std::vector<float>(stereo.Frames())};
    for (size_t i = 0; i < mono.values.size(); ++i) {
        mono.values[i] = 0.5f * (stereo.values[2 * i] + stereo.values[2 * i + 1]);
    }
    return mono;
}
