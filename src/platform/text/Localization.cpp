/*
 * Loads the list of languages and the table of terms, and answers look-ups from them. A term's
 * texts and the languages share one index, which is what ties the two tables together. Building
 * the terms asks for the languages first, to check each entry against them. Content errors and
 * gaps are gathered as lines of text while the table is built, so a look-up itself reports
 * nothing.
 */
#include "platform/text/Localization.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

namespace {

struct LanguageChoice {
    std::vector<std::string> names;
    std::vector<std::string> codes; ///< Short, as "es"; empty for a language without one.
    std::size_t current = 0;

    LanguageChoice() {
        const Node& list = Content::Document("languages.yaml");
        for (const Node& item : list.Items()) {
            // An item is either a plain name or a map with a name and perhaps a code.
            const Node* name = item.IsMap() ? item.Find("name") : &item;
            const Node* code = item.IsMap() ? item.Find("code") : nullptr;
            if (!name)
                item.Fail("a language needs a name");
            names.push_back(name->AsString());
            // An empty code is stored too, so that `names` and `codes` keep the same length and
            // order.
            codes.push_back(code ? code->AsString() : "");
        }
        if (names.empty())
            list.Fail("there must be at least one language");
    }

    /// By its name or its code. The number of languages, for one that is none of them.
    std::size_t IndexOf(std::string_view nameOrCode) const {
        const auto named = std::ranges::find(names, nameOrCode);
        // An empty string stops here: it would otherwise match the first language that has no
        // code.
        if (named != names.end() || nameOrCode.empty())
            return static_cast<std::size_t>(named - names.begin());
        // A miss gives the size of `codes`, which equals that of `names`, so callers can test
        // against either.
        return static_cast<std::size_t>(std::ranges::find(codes, nameOrCode) - codes.begin());
    }
};

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Strips spaces only, not tabs or line breaks. For "  a b " the first is at 2 and the last at
    // 4, which leaves 3 characters.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

class TermTable {
public:
    struct Term {
        std::vector<std::string> texts; ///< By language.
        const Node* source = nullptr;
    };

    std::map<std::string, Term, std::less<>> terms;
    std::vector<std::string> faults;

    TermTable() {
        for (const std::string& path : Content::Files("texts")) {
            // Caught file by file, so a broken one does not keep the others from loading. Terms
            // added before the error stay.
            try {
                AddGroup(Content::Document(path), "");
            } catch (const ContentError& error) {
                Log::Error("{}", error.what());
                faults.emplace_back(error.what());
            }
        }
    }

private:
    void AddGroup(const Node& group, const std::string& prefix) {
        for (const Node& entry : group.Entries()) {
            // Nested maps become a path: `start` within `menu` has the id "menu/start".
            if (entry.IsMap())
                AddGroup(entry, prefix + entry.Key() + '/');
            else
                AddTerm(entry, prefix + entry.Key());
        }
    }

    void AddTerm(const Node& entry, const std::string& id) {
        const std::vector<std::string>& languages = Localization::Languages();
        std::vector<std::string> texts = Localization::SplitAtBars(entry.IsNull() ? "" : entry.AsString());
        // Without its bar, a text that is left out cannot be told from the one that is there.
        const std::size_t given = texts.size();
        if (given > languages.size())
            faults.push_back(fmt::format("{}: '{}' has more texts than there are languages", entry.Where(), id));
        else if (given < languages.size())
            faults.push_back(
                fmt::format("{}: '{}' has texts for {} of the {} languages: give {}, with bars between them",
                            entry.Where(), id, given, languages.size(), fmt::join(languages, " | ")));
        // From here on each term has exactly one text per language, which `Find` relies on.
        // Surplus texts are cut off and absent ones become empty.
        texts.resize(languages.size());
        // Stops at the number given, so that texts already reported as left out are not reported
        // again one by one.
        for (std::size_t i = 0; i < std::min(given, languages.size()); ++i)
            if (texts[i].empty())
                faults.push_back(fmt::format("{}: '{}' has no text in {}", entry.Where(), id, languages[i]));

        // `emplace` does not overwrite, so the first of two terms with the same id wins, and its
        // source tells where it stands.
        const auto [term, isNew] = terms.emplace(id, Term{std::move(texts), &entry});
        if (!isNew)
            faults.push_back(fmt::format("{}: '{}' is already at {}", entry.Where(), id, term->second.source->Where()));
    }
};

} // namespace

const std::vector<std::string>& Localization::Languages() {
    return PerRun<LanguageChoice>().names;
}

const std::string& Localization::CurrentLanguage() {
    return Languages()[PerRun<LanguageChoice>().current];
}

bool Localization::SetLanguage(std::string_view language) {
    LanguageChoice& choice = PerRun<LanguageChoice>();
    const std::size_t index = choice.IndexOf(language);
    if (index == choice.names.size())
        return false;
    choice.current = index;
    return true;
}

std::vector<std::string> Localization::SplitAtBars(std::string_view text) {
    std::vector<std::string> pieces;
    // The `<=` lets a bar at the very end yield a last, empty piece: "a|" gives "a" and "", and an
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        pieces.push_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

bool Localization::HasTerm(std::string_view term) {
    return PerRun<TermTable>().terms.contains(term);
}

std::optional<std::string> Localization::Find(std::string_view term) {
    return Find(term, CurrentLanguage());
}

std::optional<std::string> Localization::Find(std::string_view term, std::string_view language) {
    const auto& terms = PerRun<TermTable>().terms;
    const auto found = terms.find(term);
    if (found == terms.end())
        return std::nullopt;
    const std::vector<std::string>& texts = found->second.texts;
    const std::size_t index = PerRun<LanguageChoice>().IndexOf(language);
    // An unknown language has an index equal to the size, so it falls back to the first text as an
    // empty one does. That first text may itself be empty.
    return index < texts.size() && !texts[index].empty() ? texts[index] : texts.front();
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> ids;
    for (const auto& entry : PerRun<TermTable>().terms)
        ids.push_back(entry.first);
    return ids;
}

std::vector<std::string> Localization::Faults() {
    return PerRun<TermTable>().faults;
}
