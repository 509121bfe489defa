/*
 * Decides from frame to frame how many letters show, always a run from the start of the text.
 * `Advance` moves the clock, reveals or removes letters as the wait runs out, and reports a phase
 * once its target count is reached. The time at which each letter appeared drives its growth.
 */
#include "platform/text/ReadOut.h"

#include "platform/audio/Audio.h"
#include "platform/math/Easing.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextStyles.h"

#include <utility>

namespace {

constexpr double POP_SECONDS = 0.14;
// Far enough back that a letter shown without being read out counts as fully grown.
constexpr double LONG_AGO = -1e9;

// In letters.
constexpr float SENTENCE_PAUSE = 7;
constexpr float CLAUSE_PAUSE = 4;

/// Punctuation makes a pause only before a blank, so "3.5" and "?!" run on.
float LettersOfPauseAfter(std::span<const Letter> letters, std::size_t index) {
    // The first test also keeps the next one from reading past the last letter.
    if (index + 1 == letters.size() || !letters[index + 1].IsBlank())
        return 1;
    const auto isOneOf = [&](std::u32string_view marks) { return marks.find(letters[index].character) != marks.npos; };
    return isOneOf(U".!?…") ? SENTENCE_PAUSE : isOneOf(U",;:") ? CLAUSE_PAUSE : 1;
}

} // namespace

void ReadOut::Reset(std::size_t letterCount) {
    _phase = Phase::Still;
    _shownAt.assign(letterCount, LONG_AGO);
    _visibleCount = 0;
    _wait = 0;
    _hurried = false;
}

void ReadOut::StartReading() {
    Reset(_shownAt.size());
    _phase = Phase::Reading;
}

void ReadOut::ShowAll() {
    _visibleCount = _shownAt.size();
}

void ReadOut::StartUndrawing() {
    _phase = Phase::Undrawing;
    _wait = 0;
}

ReadOut::Phase ReadOut::Advance(const StyledText& text, std::span<const Letter> letters, float seconds) {
    // Keeps to the count given to `Reset`; the caller must pass at least that many letters.
    letters = letters.first(_shownAt.size());
    _clock += seconds;
    if (_phase == Phase::Reading)
        Reveal(text, letters, seconds);
    if (_phase == Phase::Undrawing)
        for (_wait -= seconds; _wait <= 0 && _visibleCount > 0; _wait += text.undrawDelay)
            --_visibleCount;

    const std::size_t finalCount = _phase == Phase::Reading ? letters.size() : 0;
    // `Still` is exchanged for itself, so an idle text never reports an end.
    return _visibleCount == finalCount ? std::exchange(_phase, Phase::Still) : Phase::Still;
}

void ReadOut::Reveal(const StyledText& text, std::span<const Letter> letters, float seconds) {
    if (text.readDelay <= 0)
        ShowAll();
    _wait -= seconds * (_hurried ? text.speedReadScale : 1);
    // What remains of the wait carries over, so a long frame reveals several letters: at a delay
    // of 0.02, a frame of 0.05 seconds shows three plain ones and leaves 0.01 to wait.
    while (_wait < 0 && _visibleCount < letters.size()) {
        const Letter& letter = letters[_visibleCount];
        const float pace = letter.voice && letter.voice->pace > 0 ? letter.voice->pace : 1;
        _wait += text.readDelay * LettersOfPauseAfter(letters, _visibleCount) / pace;
        _shownAt[_visibleCount++] = _clock;
        Speak(letter);
    }
}

void ReadOut::Speak(const Letter& letter) {
    // Letters that come before the voice's interval is over are silent, and do not put off the
    // next sound.
    if (!letter.voice || letter.IsBlank() || _clock < _nextSoundAt)
        return;
    _nextSoundAt = _clock + letter.voice->interval;
    const Sound sound = Audio::Play(letter.voice->cue);
    sound.SetPitch(sound.Pitch() * letter.voice->pitch);
}

float ReadOut::LetterScale(std::size_t letter) const {
    const double grown = (_clock - _shownAt[letter]) / POP_SECONDS;
    return grown >= 1 ? 1 : Easing::Evaluate(EaseType::EaseOutBack, static_cast<float>(grown));
}

bool ReadOut::IsSettling() const {
    for (std::size_t i = 0; i < _visibleCount; ++i)
        if (_clock - _shownAt[i] < POP_SECONDS)
            return true;
    return false;
}
