/*
 * Plays one cue in a session and prints the length, peak and loudness of the resulting mix as a
 * line of JSON. The audio file's name is required here but handed on to the session with the other
 * options.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

#include <fmt/core.h>

bool RunSound(const Options& options) {
    if (options.audioFile.empty())
        throw std::runtime_error("say where the sound should go with --audio FILE.wav");
    Session session(options);
    const Cue* cue = Audio::FindCue(options.subject);
    if (!cue)
        throw std::runtime_error(fmt::format("there is no usable cue '{}'", options.subject));

    // Done before the cue starts, so that the whole of it is measured at full category volume.
    for (const std::string& category : cue->categories)
        Audio::SetCategoryVolume(category, 1);
    const Sound sound = Audio::Play(cue->name);
    constexpr float PAST_THE_SEAM = 2; // Seconds.
    // A looping cue whose first variant lasts 3 s runs for 5 s, so that the mix includes its
    // return to the start.
    session.RunFor(options.seconds > 0 ? options.seconds
                   : cue->loop         ? cue->variants[0]->Duration() + PAST_THE_SEAM
                                       : 0);
    // A cue that does not loop is always played out, even when `options.seconds` is shorter; a
    // looping one would keep this waiting for good.
    while (!cue->loop && sound.IsPlaying())
        session.RunFrame();

    const Samples& mix = Audio::Mix();
    constexpr float WINDOW = 0.4f; // Seconds.
    fmt::print("{{\"ok\": {}, \"seconds\": {:.2f}, \"peak\": {:.3f}, \"loudness\": {:.3f}}}\n", session.Errors() == 0,
               static_cast<float>(mix.Frames()) / SAMPLE_RATE, mix.Peak(), mix.Loudness(WINDOW));
    return session.Errors() == 0;
}
