#pragma once

#include "platform/audio/Cue.h"

#include <map>
#include <optional>
#include <set>

class Node;

/// The cues of every file under content/sounds/, by their bare names. Each is read when it is first asked for; a faulty
/// one logs an error and counts as missing.
class CueIndex {
public:
    CueIndex();

    const Cue* Find(std::string_view name);
    /// Warns once for each missing name, saying where in the content it stands if that is known. Empty is no fault.
    const Cue* FindOrWarn(std::string_view name, const Node* mention = nullptr);
    std::vector<const Cue*> All();
    /// Sorted.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        const Node* text = nullptr;
        const Node* fileDefaults = nullptr;
        bool isRead = false;
        std::optional<Cue> cue{};
    };

    void IndexFile(const Node& file);
    Cue Read(const Entry& entry);

    std::map<std::string, Entry, std::less<>> _entries;
    std::set<std::string, std::less<>> _warnedOf;
};
