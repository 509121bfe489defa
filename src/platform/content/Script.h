#pragma once

// Models and animations are written as lines of words, nested by indentation, because YAML would double their length.
// Commas count as spaces, quotes make one word of several, and "# " starts a comment.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A line, with the lines indented below it.
struct ScriptLine {
    std::vector<std::string> words;
    std::vector<ScriptLine> children;
    std::string where; ///< "file:line", or empty for a text that comes from no file.

    static std::vector<std::string> Split(std::string_view text);

    /// Throws `ContentError`.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// Takes a line's words in turn. Asking for what is not there fails the line.
class WordReader {
public:
    explicit WordReader(const ScriptLine& line) : _line(line) {}

    static std::optional<float> ParseNumber(std::string_view word);

    bool AtEnd() const { return _next == _line.words.size(); }
    /// Empty at the end.
    std::string_view Peek() const;
    bool IsNumberNext() const { return ParseNumber(Peek()).has_value(); }

    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    /// `what` names it in the error, should it be missing.
    const std::string& Word(std::string_view what);
    float Number();
    /// As many as follow.
    std::vector<float> Numbers();
    void ExpectEnd() const;

    [[noreturn]] void Fail(std::string_view message) const { _line.Fail(message); }

private:
    const ScriptLine& _line;
    std::size_t _next = 0;
};

/// The blocks, each headed "KEYWORD NAME", of all the files `FOLDER/**/*.KEYWORD`.
/// A fault spoils only the block that it is in, and shows when that block is asked for.
class ScriptLibrary {
public:
    ScriptLibrary(std::string_view folder, std::string keyword);

    bool Has(std::string_view name) const { return _byName.contains(name); }
    /// Fails `asker` if there is no such block.
    const ScriptLine& Find(std::string_view name, const ScriptLine& asker) const;
    /// Of the files whose path starts with `pathPrefix`, in the order written.
    std::vector<std::string> Names(std::string_view pathPrefix) const;

private:
    struct Block {
        std::string name;
        ScriptLine line;
        std::string fault;
    };

    void AddFile(const std::string& path);
    void BeginBlock(ScriptLine heading);

    std::string _keyword;
    std::vector<Block> _blocks;
    std::map<std::string, std::size_t, std::less<>> _byName;
};
