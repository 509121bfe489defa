/*
 * Keeps the entries in a map in memory, in the one Store that PerRun hands out, and rewrites the
 * whole file after a change. Getters look only at the map. Open decides which file the store
 * belongs to and fills the map; an empty path makes Save a successful no-op. Format and Parse must
 * stay in step, because whatever Parse refuses is set aside at the next Open.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/storage/SaveFile.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The file is the heading, a quoted key and a quoted value for each entry, and the ending, which a cut file lacks.
constexpr std::string_view FILE_NAME = "store.txt";
constexpr std::string_view HEADING = "key-value-store-1";
constexpr std::string_view ENDING = "end";

using Entries = std::map<std::string, std::string, std::less<>>;

struct Store {
    fs::path file;
    Entries entries;
    bool isOnDisk = true; ///< False after a failed write, so that the next one is tried even if it changes nothing.
};

std::string Format(const Entries& entries) {
    std::ostringstream text;
    text << HEADING << '\n';
    // Quoting escapes quotes and backslashes, so values may hold spaces, quotes or line breaks:
    // say "hi" is written as "say \"hi\"".
    for (const auto& [key, value] : entries)
        text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    text << ENDING << '\n';
    return text.str();
}

std::optional<Entries> Parse(const std::string& bytes) {
    std::istringstream text(bytes);
    std::string word;
    if (!(text >> word) || word != HEADING)
        return std::nullopt;
    Entries entries;
    // The peek is what stops at the ending: std::quoted also accepts a bare word and would take
    // "end" for a key.
    for (std::string key, value; (text >> std::ws).peek() == '"' && text >> std::quoted(key) >> std::quoted(value);)
        entries[key] = value;
    // An entry cut in the middle leaves the stream failed, so this last read fails too and the
    // whole file is refused.
    return text >> word && word == ENDING ? std::optional(entries) : std::nullopt;
}

/// False if the file is still in its place.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Takes the first free number, so files set aside earlier are kept.
    do
        aside = fs::path(file) += fmt::format(".unreadable-{}", ++number);
    while (fs::exists(aside, error));

    fs::rename(file, aside, error);
    if (error)
        Log::Warning("The save file {} is unreadable and cannot be moved, so nothing will be saved", file.string());
    else
        Log::Warning("The save file was unreadable, and has been set aside as {}", aside.string());
    return !error;
}

void Save() {
    Store& store = PerRun<Store>();
    store.isOnDisk = store.file.empty() || SaveFile::Replace(store.file, Format(store.entries));
}

} // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return PerRun<Store>().entries.contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    const Entries& entries = PerRun<Store>().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Demanding that the whole text is used up rejects "12abc"; a missing key, read as "", and a
    // number too large for int also give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Store& store = PerRun<Store>();
    // HasKey is needed because GetString gives "" both for a missing key and for a stored empty
    // value.
    if (store.isOnDisk && HasKey(key) && GetString(key) == value)
        return;
    store.entries[std::string(key)] = value;
    Save();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    if (store.entries.erase(std::string(key)) > 0 || !store.isOnDisk)
        Save();
}

void KeyValueStore::Open(const fs::path& directory) {
    // Starts from a blank store, so nothing of an earlier directory is carried over.
    Store& store = PerRun<Store>() = {};
    if (directory.empty())
        return;
    store.file = directory / FILE_NAME;
    // A first start ends here. Further on, the missing file would read as "", fail to parse, and
    // cost the store its path when it could not be moved.
    if (std::error_code ignored; !fs::exists(store.file, ignored))
        return;

    const std::optional<std::string> bytes = SaveFile::Read(store.file);
    if (std::optional<Entries> entries = bytes ? Parse(*bytes) : std::nullopt)
        store.entries = std::move(*entries);
    else if (!SetAside(store.file))
        store.file.clear();
}

const fs::path& KeyValueStore::File() {
    return PerRun<Store>().file;
}
