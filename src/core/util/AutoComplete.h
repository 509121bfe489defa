#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Enumeration;

/// Offers the words of a dictionary that best match a typed fragment. Dictionaries are shared, and numbered from 0.
class AutoComplete {
public:
    static constexpr std::size_t ClosestWordsToShow = 3;

    /// Best first; empty strings where too few words match.
    using Suggestions = std::array<std::string, ClosestWordsToShow>;

    std::optional<Suggestions> results; ///< The last ones made.

    /// Adds a dictionary, and gives its number.
    static int SetDictionary(std::vector<std::string> words);
    static int SetDictionary(const Enumeration& enumeration);

    /// Nothing for an empty fragment. Words are compared in lower case, and the fragment as typed.
    std::optional<Suggestions> CheckWord(std::string_view current, int dictionary = 0);
    /// A point for each pair of equal letters, two if in the same place, for each letter of `target`.
    static float CompareFitness(std::string_view individual, std::string_view target);
    void Clear() { results.reset(); }
};
