/*
 * Reads line-based scripts into blocks, each a heading with a tree of lines below it, and offers
 * the means to take a line apart word by word. `ScriptLibrary` loads every file with its extension
 * at construction, and nests lines by their indent. A badly formed block does not stop the
 * loading: its fault is stored, and thrown when `Find` is asked for that block. `WordReader` moves
 * through the words of one line, and its faults carry the line's place.
 */
#include "platform/content/Script.h"

#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr std::string_view SEPARATORS = " \t\r,";
constexpr std::string_view SHOWN_ROOT = "content/";
constexpr std::size_t DEEPEST_NESTING = 32;
constexpr float LARGEST_NUMBER = 1e6f; ///< Far beyond any size or time, and well short of overflowing a mesh's bounds.

} // namespace

std::vector<std::string> ScriptLine::Split(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(SEPARATORS); start != text.npos;) {
        const bool quoted = text[start] == '"';
        // Stepping past the opening quote here keeps it out of the word. A quoted word may hold
        // separators, and without a closing quote it runs to the end of the line.
        const std::size_t end = quoted ? text.find('"', ++start) : text.find_first_of(SEPARATORS, start);
        const std::string_view word = text.substr(start, end - start);
        // A lone `#` starts a comment anywhere, but `#abc` does so only as the first word; later
        // in a line it is an ordinary word.
        if (word == "#" || (words.empty() && word.starts_with('#')))
            break;
        words.emplace_back(word);
        start = end == text.npos ? end : text.find_first_not_of(SEPARATORS, end + 1);
    }
    return words;
}

void ScriptLine::Fail(std::string_view message) const {
    throw ContentError(where.empty() ? std::string(message) : fmt::format("{}: {}", where, message));
}

std::optional<float> WordReader::ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so `3m` is no number. `from_chars` accepts `inf` and `nan`,
    // hence the last test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string_view WordReader::Peek() const {
    return AtEnd() ? std::string_view("") : _line.words[_next];
}

bool WordReader::Accept(std::string_view word) {
    // `Peek` gives an empty text at the end of the line, so without the first test an empty `word`
    // would match there and push `_next` too far.
    const bool found = !AtEnd() && Peek() == word;
    _next += found;
    return found;
}

const std::string& WordReader::Word(std::string_view what) {
    if (AtEnd())
        Fail(fmt::format("the line ends where {} should follow", what));
    return _line.words[_next++];
}

float WordReader::Number() {
    const std::string& word = Word("a number");
    const std::optional<float> number = ParseNumber(word);
    if (!number)
        Fail(fmt::format("expected a number, not '{}'", word));
    if (std::abs(*number) > LARGEST_NUMBER)
        Fail(fmt::format("'{}' is too large", word));
    return *number;
}

std::vector<float> WordReader::Numbers() {
    std::vector<float> numbers;
    while (IsNumberNext())
        numbers.push_back(Number());
    return numbers;
}

void WordReader::ExpectEnd() const {
    if (!AtEnd())
        Fail(fmt::format("unexpected '{}'", Peek()));
}

ScriptLibrary::ScriptLibrary(std::string_view folder, std::string keyword) : _keyword(std::move(keyword)) {
    for (const std::string& path : Content::Files(folder))
        if (path.ends_with("." + _keyword))
            AddFile(path);
}

void ScriptLibrary::AddFile(const std::string& path) {
    struct OpenLine {
        std::size_t indent;
        ScriptLine* line;
    };
    std::vector<OpenLine> open;

    std::istringstream stream(Content::ReadFile(path));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ScriptLine line{ScriptLine::Split(text), {}, fmt::format("{}{}:{}", SHOWN_ROOT, path, ++number)};
        if (line.words.empty())
            continue;
        // The first line with words opens a block even without the keyword, so there is always a
        // heading for later lines to hang on. `BeginBlock` marks such a block as faulty.
        if (line.words.front() == _keyword || open.empty()) {
            BeginBlock(std::move(line));
            // Adding a block can move the earlier ones in memory, so all the old pointers are
            // dropped here.
            open.assign(1, {0, &_blocks.back().line});
            continue;
        }
        const std::size_t indent = text.find_first_not_of(SEPARATORS);
        // Closes lines indented as far or further, leaving the parent on top. After indents 2, 4
        // and 2 again, the third line is a sibling of the first. The heading is never closed.
        while (open.size() > 1 && open.back().indent >= indent)
            open.pop_back();
        // `open` includes the heading, so 32 levels fit below it. A deeper line is dropped and
        // spoils the block.
        if (open.size() > DEEPEST_NESTING) {
            _blocks.back().fault = fmt::format("line {} is nested too deeply", number);
            continue;
        }
        // Growing `children` may move the siblings, but none of them is still in `open`, so the
        // pointers kept there stay valid.
        open.push_back({indent, &open.back().line->children.emplace_back(std::move(line))});
    }
}

void ScriptLibrary::BeginBlock(ScriptLine heading) {
    const bool wellFormed = heading.words.size() == 2 && heading.words.front() == _keyword;
    // The members are initialised from left to right, so the name is copied before `heading` is
    // moved away.
    Block block{wellFormed ? heading.words[1] : heading.where, std::move(heading), ""};
    if (!wellFormed) {
        // With no name, nothing will ever ask for it.
        block.fault = fmt::format("expected '{} NAME'", _keyword);
        Log::Error("{}: {}", block.line.where, block.fault);
    }

    const auto [entry, isNew] = _byName.emplace(block.name, _blocks.size());
    // The fault goes to the block that the name leads to, so asking for a name defined twice fails
    // instead of picking one.
    if (!isNew)
        _blocks[entry->second].fault = fmt::format("'{}' is defined again at {}", block.name, block.line.where);
    _blocks.push_back(std::move(block));
}

const ScriptLine& ScriptLibrary::Find(std::string_view name, const ScriptLine& asker) const {
    const auto entry = _byName.find(name);
    if (entry == _byName.end())
        asker.Fail(fmt::format("there is no {} '{}'", _keyword, name));
    const Block& block = _blocks[entry->second];
    if (!block.fault.empty())
        block.line.Fail(block.fault);
    return block.line;
}

std::vector<std::string> ScriptLibrary::Names(std::string_view pathPrefix) const {
    std::vector<std::string> names;
    // `where` begins with the shown root, which is cut off so that the prefix is compared with the
    // path inside the content folder. Faulty blocks are listed too.
    for (const Block& block : _blocks)
        if (std::string_view(block.line.where).substr(SHOWN_ROOT.size()).starts_with(pathPrefix))
            names.push_back(block.name);
    return names;
}
