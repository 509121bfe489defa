/*
 * Maps each cue's name to its text, and turns that text into a `Cue` on request. The constructor
 * only indexes; `Find` reads an entry once and keeps the outcome, good or bad. `Read` calls `Find`
 * for the cue named by `same`, so one request may read a chain of cues.
 */
#include "platform/audio/CueIndex.h"

#include "platform/audio/CueReader.h"
#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <utility>

namespace {

constexpr std::string_view DEFAULTS_KEY = "_defaults";

} // namespace

CueIndex::CueIndex() {
    for (const std::string& path : Content::Files("sounds")) {
        try {
            IndexFile(Content::Document(path));
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

void CueIndex::IndexFile(const Node& file) {
    for (const Node& text : file.Entries()) {
        if (text.Key() == DEFAULTS_KEY)
            continue;
        // The first file to use a name keeps it. Entries hold bare pointers, so the documents must
        // outlive the index.
        const auto [entry, isNew] = _entries.try_emplace(text.Key(), Entry{&text, file.Find(DEFAULTS_KEY)});
        if (!isNew)
            Log::Error("{}: the cue '{}' is already at {}", text.Where(), text.Key(), entry->second.text->Where());
    }
}

const Cue* CueIndex::Find(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    // Marked before the read, so that a circle ends: if `a` is the same as `b` and `b` as `a`, the
    // inner `Find` of `a` gets nothing and both fail.
    if (!std::exchange(entry.isRead, true)) {
        try {
            entry.cue = Read(entry);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry.cue ? &*entry.cue : nullptr;
}

const Cue* CueIndex::FindOrWarn(std::string_view name, const Node* mention) {
    // A faulty cue is in `_entries`, so it gets only the error from `Find`, not this warning as
    // well.
    if (!name.empty() && !_entries.contains(name) && _warnedOf.emplace(name).second)
        Log::Warning("{}missing cue '{}'", mention ? mention->Where() + ": " : "", name);
    return Find(name);
}

std::vector<const Cue*> CueIndex::All() {
    std::vector<const Cue*> cues;
    for (const auto& [name, entry] : _entries)
        if (const Cue* cue = Find(name))
            cues.push_back(cue);
    return cues;
}

std::vector<std::string> CueIndex::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries)
        names.push_back(name);
    return names;
}

Cue CueIndex::Read(const Entry& entry) {
    const Node& text = *entry.text;
    const Node* sameAs = text.IsMap() ? text.Find("same") : nullptr;
    const Cue* original = sameAs ? Find(sameAs->AsString()) : nullptr;
    if (sameAs && !original)
        sameAs->Fail(fmt::format("there is no usable cue '{}'", sameAs->AsString()));

    Cue cue = original ? *original : CueReader::ReadSound(text);
    cue.name = text.Key();
    // Later settings win: with a volume of 0.5 copied from the original and 0.8 in the file's
    // defaults, it is 0.8 unless the cue's own text sets it.
    if (entry.fileDefaults)
        CueReader::ReadSettings(*entry.fileDefaults, {}, cue);
    if (original)
        CueReader::ReadSettings(text, {"same"}, cue);
    else if (text.IsMap())
        CueReader::ReadSettings(text, CueReader::SoundKeys(text), cue);
    return cue;
}
