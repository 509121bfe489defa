/*
 * Ranks the words of a shared dictionary against a typed fragment and keeps the best three.
 * SetDictionary stores a list and returns its number, which CheckWord takes to choose the list to
 * score.
 */
#include "core/util/AutoComplete.h"

#include "platform/base/PerRun.h"
#include "platform/content/Enumeration.h"

#include <algorithm>
#include <cctype>

namespace {

struct Dictionaries {
    std::vector<std::vector<std::string>> acceptedWords;
};

struct Match {
    float score;
    // Points into the stored dictionary, so it is valid only while that list is left unchanged.
    const std::string* word;
};

std::string Lowered(std::string word) {
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word;
}

} // namespace

int AutoComplete::SetDictionary(std::vector<std::string> words) {
    auto& dictionaries = PerRun<Dictionaries>().acceptedWords;
    dictionaries.push_back(std::move(words));
    return static_cast<int>(dictionaries.size()) - 1;
}

int AutoComplete::SetDictionary(const Enumeration& enumeration) {
    std::vector<std::string> names;
    for (const Enumeration::Entry& entry : enumeration.Entries())
        names.emplace_back(entry.name);
    return SetDictionary(std::move(names));
}

// An empty fragment leaves `results` as they were. An unknown dictionary number, negative ones
// included, makes at() throw.
std::optional<AutoComplete::Suggestions> AutoComplete::CheckWord(std::string_view current, int dictionary) {
    if (current.empty())
        return std::nullopt;

    std::vector<Match> matches;
    for (const std::string& word : PerRun<Dictionaries>().acceptedWords.at(static_cast<std::size_t>(dictionary)))
        if (const float score = CompareFitness(current, Lowered(word)); score > 0)
            matches.push_back({score, &word});
    // The stable sort keeps words of equal score in dictionary order.
    std::ranges::stable_sort(matches, std::greater(), &Match::score);

    results.emplace();
    for (std::size_t i = 0; i < std::min(matches.size(), ClosestWordsToShow); ++i)
        (*results)[i] = *matches[i].word;
    return results;
}

// Dividing by the target's length favours short words: "ab" scores 4 / 3 against "abc" but 4 / 4
// against "abcd". Each pair counts, so a repeated letter scores again.
float AutoComplete::CompareFitness(std::string_view individual, std::string_view target) {
    float score = 0;
    for (std::size_t i = 0; i < individual.size(); ++i)
        for (std::size_t j = 0; j < target.size(); ++j)
            if (individual[i] == target[j])
                score += i == j ? 2.0f : 1.0f;
    return target.empty() ? 0 : score / static_cast<float>(target.size());
}
