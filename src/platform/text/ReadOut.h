#pragma once

#include "platform/text/Markup.h"

#include <span>

class StyledText;

/// Which letters of a text show, as it is read out or undrawn.
class ReadOut {
public:
    enum class Phase { Still, Reading, Undrawing };

    /// Hides every letter, and waits.
    void Reset(std::size_t letterCount);
    void StartReading();
    void Hurry() { _hurried = _phase == Phase::Reading; }
    /// Without any letter popping in. A read-out that is running ends at the next `Advance`.
    void ShowAll();
    void StartUndrawing();
    void Stop() { _phase = Phase::Still; }

    /// Returns the phase that ended in this frame, or `Still`.
    Phase Advance(const StyledText& text, std::span<const Letter> letters, float seconds);

    Phase CurrentPhase() const { return _phase; }
    std::size_t VisibleCount() const { return _visibleCount; }
    /// How far a visible letter has grown since it appeared: 1 once it has settled.
    float LetterScale(std::size_t letter) const;
    /// Whether any letter is still growing.
    bool IsSettling() const;

private:
    void Reveal(const StyledText& text, std::span<const Letter> letters, float seconds);
    void Speak(const Letter& letter);

    Phase _phase = Phase::Still;
    std::vector<double> _shownAt; ///< On `_clock`.
    std::size_t _visibleCount = 0;
    double _clock = 0;
    double _nextSoundAt = 0;
    float _wait = 0; ///< Seconds until the next letter comes or goes.
    bool _hurried = false;
};
