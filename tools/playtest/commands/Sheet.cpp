/*
 * Photographs models and templates and lays the pictures out in grids, one PNG for each page.
 * RunSheet has FindSubjects turn the comma-separated `options.subject` into a list, then cuts it
 * into pages, which DrawPage fills with pictures from one shared PhotoBooth. An entry that matches
 * nothing throws before any page is drawn. At the end a line of JSON gives the counts, and the
 * result is whether the session had no errors.
 */
#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/geometry/Models.h"
#include "playtest/PhotoBooth.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

#include <sstream>

namespace {

// A full page is thus six columns by five rows.
constexpr int MOST_COLUMNS = 6, CELLS_PER_PAGE = 30;

using Subject = PhotoBooth::Subject;

std::string WithoutPrefix(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// An empty prefix takes every name, which Match uses where the list is already narrowed by folder.
std::vector<Subject> StartingWith(std::string_view prefix, const std::vector<std::string>& names, Subject::Kind kind) {
    std::vector<Subject> subjects;
    for (const std::string& name : names)
        if (name.starts_with(prefix))
            subjects.push_back({kind, name});
    return subjects;
}

/// A path under `models` or `templates`, or the beginning of a name, or a model with colour swaps.
std::vector<Subject> Match(const std::string& wanted) {
    const std::string path = WithoutPrefix(wanted, "content/");
    if (path.starts_with("models"))
        return StartingWith("", Models::Names(path), Subject::Kind::Model);
    // What stands before the first space must be an existing model; the whole text, swaps
    // included, is then the subject's name.
    if (path.find(' ') != path.npos && Models::Exists(path.substr(0, path.find(' '))))
        return {{Subject::Kind::Model, path}};

    // From here each search runs only if the one before found nothing, so a model wins over a
    // template of the same name.
    std::vector<Subject> found = StartingWith(path, Models::Names(), Subject::Kind::Model);
    if (found.empty())
        found = StartingWith("", Models::Names("models/" + path), Subject::Kind::Model);
    // `templates/a` looks for templates beginning with `a`, and `templates` alone leaves an empty
    // prefix, which takes them all.
    if (found.empty())
        found = StartingWith(WithoutPrefix(WithoutPrefix(path, "templates"), "/"), Content::List("templates"),
                             Subject::Kind::Template);
    return found;
}

std::vector<Subject> FindSubjects(const std::string& commaSeparated) {
    // Subjects keep the order asked for, and one that is matched by two entries appears twice.
    std::vector<Subject> subjects;
    std::istringstream list(commaSeparated);
    for (std::string wanted; std::getline(list, wanted, ',');) {
        const std::vector<Subject> found = Match(wanted);
        if (found.empty())
            throw std::runtime_error(fmt::format("no model or template matches '{}'", wanted));
        subjects.insert(subjects.end(), found.begin(), found.end());
    }
    return subjects;
}

/// Fewer subjects get larger cells.
Image DrawPage(std::span<const Subject> subjects, PhotoBooth& booth) {
    // There must be at least one subject, or `columns` would be 0 and divide below. Seven give
    // three columns and three rows of 600 by 500 cells; thirty give six columns and five rows of
    // 300 by 250.
    const int count = static_cast<int>(subjects.size());
    const int columns = std::min(CeilToInt(std::sqrt(static_cast<float>(count))), MOST_COLUMNS);
    const int rows = (count + columns - 1) / columns;
    const int width = ClampInt(1800 / columns, 300, 600), height = width * 5 / 6;
    Image page = Image::Blank(columns * width, rows * height);
    // Each picture is two pixels smaller than its cell and set in by one, which leaves a thin
    // border. The first row gets the largest y: with three rows of 500 it is pasted at 1001 and
    // the last at 1.
    for (int i = 0; i < count; ++i)
        page.Paste(booth.Photograph(subjects[i], width - 2, height - 2), i % columns * width + 1,
                   (rows - 1 - i / columns) * height + 1);
    return page;
}

/// "sheet.png", then "sheet-2.png".
std::filesystem::path PagePath(std::filesystem::path path, std::size_t page) {
    if (page > 1)
        path.replace_filename(fmt::format("{}-{}{}", path.stem().string(), page, path.extension().string()));
    return path;
}

} // namespace

bool RunSheet(const Options& options) {
    Session session(options, Session::Pictures::Always);
    const std::vector<Subject> subjects = FindSubjects(options.subject);
    PhotoBooth booth(session);
    std::size_t pages = 0;
    for (std::span<const Subject> rest = subjects; !rest.empty();) {
        // Seventy subjects make pages of 30, 30 and 10, and the last has larger cells because
        // DrawPage sizes each page by its own count.
        const std::size_t count = std::min<std::size_t>(rest.size(), CELLS_PER_PAGE);
        DrawPage(rest.first(count), booth).SavePng(PagePath(options.out.empty() ? "sheet.png" : options.out, ++pages));
        rest = rest.subspan(count);
    }
    const bool ok = session.Errors() == 0;
    fmt::print("{{\"ok\": {}, \"errors\": {}, \"cells\": {}, \"pages\": {}}}\n", ok, session.Errors(), subjects.size(),
               pages);
    return ok;
}
