#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every text of the game in every language, by term id, from `content/texts/` (docs/authoring/text.md).
namespace Localization {

/// In the order that a term lists its texts. The first is current at the start.
const std::vector<std::string>& Languages();
const std::string& CurrentLanguage();
/// By a language's name, or by its short code ("es") where `content/languages.yaml` gives one. Anything else changes
/// nothing, and gives false.
bool SetLanguage(std::string_view language);

/// The texts of "English | Spanish", trimmed.
std::vector<std::string> SplitAtBars(std::string_view text);

bool HasTerm(std::string_view term);
/// In the current language, or in the first where that is missing. Nothing for an unknown term.
std::optional<std::string> Find(std::string_view term);
std::optional<std::string> Find(std::string_view term, std::string_view language);

/// Sorted.
std::vector<std::string> Terms();

/// A line, beginning with file and line number, for each faulty file, repeated term and text missing in a language.
std::vector<std::string> Faults();

} // namespace Localization
