#pragma once

#include <string_view>
#include <vector>

/// A chord symbol such as "Am7" or "G/B", from which accompaniments take their notes.
class Chord {
public:
    /// Throws NotationError.
    explicit Chord(std::string_view symbol);

    /// The key of a degree: 1 the root, 3, 5 and 7 the chord's own, 8 the octave, and so on up to 15. The root lies in
    /// the given octave. 0 is the note after the slash, or the root.
    int Degree(int degree, int octave) const;
    /// The whole chord, folded into one octave, so that changing chords barely moves the hand.
    std::vector<int> Voicing(int octave) const;

private:
    int _root = 0; ///< Semitones above C.
    int _bass = 0;
    std::vector<int> _intervals; ///< Above the root: 0, the third, the fifth, then any others.
};
