/*
 * Writes one Markdown page about the types that TypeInfo lists, joined from two sources. Names,
 * fields, defaults and operations come from the registrations at run time, while the notes are
 * comments found by regular expression in the source text. FindHeaders first maps each type name
 * to the lines of the file that declares it; WriteReference then groups the types by that file's
 * folder and has Describe write a section for each. The page goes to standard output, or to
 * `options.out` when that is set. A type or member whose declaration is not found gets an empty
 * note, not an error.
 */
#include "platform/base/Object.h"
#include "platform/content/Codec.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>

namespace {

namespace fs = std::filesystem;

// Joined to the page as it stands, not passed through `fmt::format`, so a brace here needs no
// doubling. The two links at the end must agree with what Anchor makes of those type names.
constexpr const char* HEADING = R"(# Component reference

Every component, asset and record that content may name: its fields, with their type, default and a note where the
unit or range is not plain, and the operations that events may call. `build/playtest reference` writes this page from
each type's registration and the comments beside its declaration in the header, and `./check` fails when it is out of
date; after changing either, run `build/playtest reference --out docs/authoring/reference.md`.

How each type of value is written is in [the format](../authoring.md) and `src/platform/content/Codec.h`. A default
is left blank where it does not fit on a line, or where the type is a base that is never placed by itself. An
operation marked *routine* takes time, and an event list that calls it goes on at once. Every component also has what
[Component](#component) has, and every object what [SceneObject](#sceneobject) has.
)";

/// The comments of one header, found by name in its lines.
class Header {
public:
    // Has no lines, so every lookup in it gives an empty comment.
    Header() = default;
    Header(const fs::path& file, std::string_view folder) : folder(folder) {
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);)
            _lines.push_back(line);
    }

    // The lookahead passes over a forward declaration such as `class Robot;`, which would
    // otherwise hide the real one further down.
    std::optional<std::size_t> TypeLine(std::string_view type) const {
        const std::regex declaration(fmt::format(R"(^\s*(class|struct) {}\b(?!\s*;))", type));
        for (std::size_t line = 0; line < _lines.size(); ++line)
            if (std::regex_search(_lines[line], declaration))
                return line;
        return std::nullopt;
    }

    /// The `///` lines just above the declaration of `type`.
    std::string TypeComment(std::string_view type) const {
        const std::optional<std::size_t> line = TypeLine(type);
        return line ? CommentAbove(*line) : "";
    }

    /// The comment on the line that declares a member, or the `///` lines above it. A header may hold several types
    /// with members of one name, so the search begins at the type; a member of a struct that the type includes lies
    /// above it.
    std::string MemberComment(std::string_view type, std::string_view member, bool isFunction) const {
        // An operation is its name with a bracket right after it. A field needs a separator before
        // it and one of `= { ; , [` after it, so `next` is found in `int next = -1;` but not in
        // `nextScene`.
        const std::regex declaration(isFunction ? fmt::format(R"(\b{}\()", member)
                                                : fmt::format(R"((^|[\s*&>,]){}\s*(=|\{{|;|,|\[))", member));
        // Without a declaration of the type the start is 0, so the first range is the whole file
        // and the second is empty.
        const std::size_t start = TypeLine(type).value_or(0);
        // With the type at 40 of 100 lines this looks through 40 to 99, then 0 to 39. The first
        // match settles it, even if it has no comment.
        for (const auto& [from, to] : {std::pair(start, _lines.size()), std::pair(std::size_t{0}, start)})
            for (std::size_t line = from; line < to; ++line) {
                // Only the text before `//` is searched, so a name mentioned in a comment does not
                // pass for its declaration. Where there is none, `find` gives `npos` and `substr`
                // keeps the whole line.
                if (!std::regex_search(_lines[line].substr(0, _lines[line].find("//")), declaration))
                    continue;
                if (const std::string inline_ = CommentAfter(line); !inline_.empty())
                    return inline_;
                return CommentAbove(line);
            }
        return "";
    }

    std::string folder;

private:
    // Further lines count only if they hold nothing but a `///<` comment, so the trailing comment
    // of the next member is not drawn in.
    std::string CommentAfter(std::size_t line) const {
        static const std::regex trailing(R"(///<\s*(.*)$)"), continued(R"(^\s*///<\s*(.*)$)");
        std::smatch match;
        if (!std::regex_search(_lines[line], match, trailing))
            return "";
        std::string comment = match[1];
        while (++line < _lines.size() && std::regex_match(_lines[line], match, continued))
            comment += " " + match[1].str();
        return comment;
    }

    // Climbs over template and attribute lines first, since they stand between a comment and its
    // declaration. Lines with `///<` end the climb, as they belong to the member before; so does a
    // blank line.
    std::string CommentAbove(std::size_t line) const {
        static const std::regex own(R"(^\s*///(?!<)\s?(.*)$)"), skipped(R"(^\s*(template\s*<.*|\[\[.*\]\]\s*)$)");
        std::smatch match;
        while (line > 0 && std::regex_match(_lines[line - 1], skipped))
            --line;
        std::vector<std::string> lines;
        // Read from the bottom up, hence each line goes in at the front.
        while (line > 0 && std::regex_match(_lines[line - 1], match, own))
            lines.insert(lines.begin(), match[1].str()), --line;
        return fmt::format("{}", fmt::join(lines, " "));
    }

    std::vector<std::string> _lines;
};

/// Finds each type's header by its declaration: type names are unique in the program, as `./check` sees to.
std::map<std::string, Header, std::less<>> FindHeaders(const fs::path& sources) {
    // Leading space is allowed, so a nested type is entered as well, under its own name without
    // that of the type around it.
    static const std::regex declaration(R"(^\s*(class|struct) (\w+)\b(?!\s*;).*$)");
    std::map<std::string, Header, std::less<>> headers;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
            files.push_back(entry.path());
    // A few small types live in a source file; a header has the say.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(file.extension() != ".h", file); });
    // False sorts before true, so headers come first, and the first declaration of a name is the
    // one kept. Sorting by path as well makes the outcome independent of the order in which the
    // directory iterator gives the files.
    for (const fs::path& file : files) {
        std::ifstream stream(file);
        // For `src/playtest/robot/Robot.h` this is `playtest/robot`, with forward slashes on every
        // platform, as it becomes a heading of the page.
        const std::string folder = fs::relative(file.parent_path(), sources).generic_string();
        for (std::string line; std::getline(stream, line);) {
            std::smatch match;
            if (std::regex_match(line, match, declaration) && !headers.contains(match[2].str()))
                headers.emplace(match[2].str(), Header(file, folder));
        }
    }
    return headers;
}

// A component or asset that can neither be created nor write its defaults counts as a base.
// Records leave the switch, and SceneObject is told apart from them by its C++ type.
std::string_view KindName(const TypeInfo& type) {
    const bool made = type.create || type.writeDefault;
    switch (type.kind) {
    case TypeInfo::Kind::Component: return made ? "Component" : "Base component";
    case TypeInfo::Kind::Asset: return made ? "Asset" : "Base asset";
    case TypeInfo::Kind::Record: break;
    }
    return *type.type == typeid(SceneObject) ? "Object" : "Record";
}

/// Markdown's anchor for a heading that is one word.
std::string Anchor(std::string_view name) {
    std::string anchor;
    // Colons are dropped: `Outer::Inner` gives `outerinner`. The casts matter because `isalnum`
    // and `tolower` are undefined for a negative `char`.
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anchor;
}

/// Fit for one cell of a table: bars escaped, and a line break written as content would write it.
std::string Cell(const std::string& text) {
    std::string cell;
    for (const char c : text)
        cell += c == '|' ? "\\|" : c == '\n' ? "\\n" : std::string(1, c);
    return cell;
}

/// The fields that the type declares itself: a base's come last in the list.
std::span<const Field> OwnFields(const TypeInfo& type) {
    // With seven fields, three of them the base's, the first four are left. The span points into
    // `type.fields` and must not outlive it.
    return std::span(type.fields).first(type.fields.size() - (type.base ? type.base->fields.size() : 0));
}

// Counts on the same order as OwnFields, the base's operations last.
std::span<const Operation> OwnOperations(const TypeInfo& type) {
    return std::span(type.operations).first(type.operations.size() - (type.base ? type.base->operations.size() : 0));
}

/// Its default values, by field, as content would write them.
std::vector<std::string> Defaults(const TypeInfo& type) {
    // Holds one entry for each of OwnFields, in the same order, because Describe reads both lists
    // by one index. Blanks keep that true for a type that cannot be made.
    std::vector<std::string> defaults;
    if (type.writeDefault) {
        for (const Field& field : OwnFields(type))
            defaults.push_back(type.writeDefault(field));
    } else if (type.create) {
        // A fresh object is made just to read its fields, and is destroyed on return.
        const std::unique_ptr<Object> made(type.create());
        for (const Field& field : OwnFields(type))
            defaults.push_back(field.codec->write(field.address(made.get())));
    } else {
        defaults.resize(OwnFields(type).size());
    }
    return defaults;
}

std::string Describe(const TypeInfo& type, const Header& header) {
    std::string page = fmt::format("\n### {}\n\n", type.name);
    std::string about = fmt::format("*{}", KindName(type));
    // A base is named only if it has a base itself, so a type directly below a root says nothing
    // of it here.
    if (type.base && type.base->base)
        about += fmt::format(", with what [{}](#{}) has", type.base->name, Anchor(type.base->name));
    if (type.kind == TypeInfo::Kind::Asset)
        about += fmt::format(", in `content/{}/`", type.folder);
    // Closes the italics opened before the kind, so that the type's comment follows in plain text.
    about += ".*";
    // `Outer::Inner` becomes `Inner`, the name its declaration has in the header. Without a colon
    // `rfind` gives `npos`, which plus one is 0, and the whole name stays.
    const std::string_view ownName = type.name.substr(type.name.rfind(':') + 1);
    if (const std::string comment = header.TypeComment(ownName); !comment.empty())
        about += " " + comment;
    page += about + "\n";

    const std::span<const Field> fields = OwnFields(type);
    if (!fields.empty()) {
        const std::vector<std::string> defaults = Defaults(type);
        page += "\n| Field | Type | Default | Note |\n|---|---|---|---|\n";
        for (std::size_t i = 0; i < fields.size(); ++i)
            page += fmt::format("| `{}` | {} | {} | {} |\n", fields[i].name, Cell(fields[i].codec->describe()),
                                defaults[i].empty() ? "" : fmt::format("`{}`", Cell(defaults[i])),
                                Cell(header.MemberComment(ownName, fields[i].name, false)));
    }

    const std::span<const Operation> operations = OwnOperations(type);
    if (!operations.empty()) {
        page += "\n| Operation | Argument | Note |\n|---|---|---|\n";
        for (const Operation& operation : operations) {
            std::string note = header.MemberComment(ownName, operation.name, true);
            if (operation.isRoutine)
                note = note.empty() ? "*routine*" : "*routine.* " + note;
            std::string argument = operation.describeArgument ? operation.describeArgument() : "";
            // An argument that names something is described by its kind, in place of the
            // operation's own description.
            if (operation.argumentKind != ArgumentKind::Plain)
                argument = fmt::format("name of a {}", EnumName(operation.argumentKind));
            page += fmt::format("| `{}` | {} | {} |\n", operation.name, Cell(argument), Cell(note));
        }
    }
    return page;
}

std::string WriteReference() {
    // The sources are expected in `src` beside the content folder; if it is not there, the
    // directory iterator throws.
    const fs::path sources = Content::DefaultFolder().parent_path() / "src";
    const std::map<std::string, Header, std::less<>> headers = FindHeaders(sources);
    const Header none;

    // The map puts the folders in alphabetical order, while the types in each keep the order of
    // `TypeInfo::All`.
    std::map<std::string, std::vector<const TypeInfo*>> byFolder;
    for (const TypeInfo* type : TypeInfo::All()) {
        // A nested type is looked up by its outermost name, `Outer` for `Outer::Inner`, so both
        // are listed under one folder and read from one file.
        const auto header = headers.find(type->name.substr(0, type->name.find(':')));
        byFolder[header == headers.end() ? "elsewhere" : header->second.folder].push_back(type);
    }

    // Both grow in one pass and are joined at the end, since the links stand before all the
    // sections.
    std::string contents = "\n## Contents\n\n", sections;
    for (const auto& [folder, types] : byFolder) {
        std::vector<std::string> links;
        sections += fmt::format("\n## {}\n", folder);
        for (const TypeInfo* type : types) {
            links.push_back(fmt::format("[{}](#{})", type->name, Anchor(type->name)));
            const auto header = headers.find(type->name.substr(0, type->name.find(':')));
            sections += Describe(*type, header == headers.end() ? none : header->second);
        }
        contents += fmt::format("- `{}`: {}\n", folder, fmt::join(links, ", "));
    }
    return HEADING + contents + sections;
}

} // namespace

bool RunReference(const Options& options) {
    const Session session(options);
    const std::string page = WriteReference();
    if (options.out.empty()) {
        fmt::print("{}", page);
    } else {
        std::ofstream file(options.out);
        // A failed open leaves the stream failed, so the test after the write covers that case
        // too.
        file << page;
        if (!file)
            throw std::runtime_error(fmt::format("could not write {}", options.out.string()));
    }
    // Errors decide the result only after the page is out, so a failing run still leaves a page to
    // look at.
    return session.Errors() == 0;
}
