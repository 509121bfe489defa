/*
 * Keeps a table of content files by relative path and fills it on demand: mounting only records
 * where files are, Document parses one when it is first asked for, and templates and assets are
 * built from the parsed nodes. Names become nodes through FindEntry, and those nodes go to
 * ObjectBuilder or Reader. Assets are keyed by the address of their node, so a parsed document
 * must stay where it is while its assets are in use.
 */
#include "platform/content/ContentStore.h"

#include "platform/base/PerRun.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/Reader.h"
#include "platform/geometry/Models.h"
#include "platform/scene/internal/Hierarchy.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view YAML_ENDING = ".yaml", SET_ENDING = ".set.yaml";

// The path must already be known to end with `ending`; a shorter path would make the subtraction
// wrap round.
std::string WithoutEnding(std::string_view path, std::string_view ending) {
    return std::string(path.substr(0, path.size() - ending.size()));
}

} // namespace

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is returned.
std::string ContentStore::LastName(std::string_view name) {
    return std::string(name.substr(name.rfind('/') + 1));
}

void ContentStore::Mount(std::vector<fs::path> folders) {
    if (folders.empty())
        folders.push_back(Content::DefaultFolder());
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder))
            throw ContentError(fmt::format("The content folder '{}' is missing.", folder.string()));
        // Paths are stored relative to their own folder, so when two folders hold the same path,
        // the one mounted later takes its place.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                Add(entry.path().lexically_relative(folder).generic_string(), {.onDisk = entry.path()});
    }
}

void ContentStore::AddFile(std::string path, std::string text) {
    // Callers hold references into a parsed document and `_assets` holds addresses of its nodes,
    // so replacing it would leave them dangling. Text that has not been parsed may still be
    // replaced.
    if (const auto old = _files.find(path); old != _files.end() && old->second.document)
        throw std::logic_error(fmt::format("'{}' cannot be replaced once it has been read", path));
    Add(std::move(path), {.text = std::move(text)});
}

// Scenes are also listed by last name alone: `scenes/caves/deep.yaml` becomes `deep`, so a
// `deep.yaml` in another folder of scenes is refused. Adding the same path again is no clash,
// which lets a later folder or AddFile replace a scene.
void ContentStore::Add(std::string path, File file) {
    if (path.starts_with(fmt::format("{}/", SCENES)) && path.ends_with(YAML_ENDING)) {
        const auto [known, added] = _scenePaths.emplace(WithoutEnding(LastName(path), YAML_ENDING), path);
        if (!added && known->second != path)
            throw ContentError(fmt::format("{}:1: {} has the same name", path, known->second));
    }
    _files[std::move(path)] = std::move(file);
}

std::vector<std::string> ContentStore::Files(std::string_view folder) const {
    // The slash keeps `ui` from matching `uikit/a.yaml`. Paths that share a prefix lie side by
    // side in the sorted map, so the walk can stop at the first that differs.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

ContentStore::File& ContentStore::FileAt(std::string_view path) {
    const auto found = _files.find(path);
    if (found == _files.end())
        throw ContentError(fmt::format("content/{}: the file is missing", path));
    return found->second;
}

std::string ContentStore::ReadFile(std::string_view path) {
    const File& file = FileAt(path);
    // An empty `onDisk` marks a file that AddFile put in memory.
    if (file.onDisk.empty())
        return file.text;
    std::ifstream stream(file.onDisk, std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("content/{}: the file cannot be read", path));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

const Node& ContentStore::Document(std::string_view path) {
    File& file = FileAt(path);
    // The tree is stored inside the map's element, which does not move when other files are added,
    // so the returned reference stays valid.
    if (!file.document)
        file.document = Node::Parse(ReadFile(path), fmt::format("content/{}", path));
    return *file.document;
}

// For folder `items` and name `a/b` this tries `items/a.yaml`'s neighbour `items/a/b.yaml` first,
// then entry `b` of `items/a.set.yaml`. A name without a slash, such as `b`, falls back to entry
// `b` of `items.set.yaml`. A file of its own therefore wins over a set's entry.
const Node* ContentStore::FindEntry(std::string_view folder, std::string_view name) {
    const std::string stem = fmt::format("{}/{}", folder, name);
    if (const std::string path = fmt::format("{}{}", stem, YAML_ENDING); HasFile(path))
        return &Document(path);
    const std::string set = fmt::format("{}{}", stem.substr(0, stem.rfind('/')), SET_ENDING);
    return HasFile(set) ? Document(set).Find(LastName(name)) : nullptr;
}

const Node& ContentStore::Entry(std::string_view folder, std::string_view name, const Node* askedAt) {
    if (const Node* node = FindEntry(folder, name))
        return *node;
    const std::string message = fmt::format("there is no '{}' in content/{}", name, folder);
    // Fail throws, so the error carries the file and line that used the name; the plain error
    // below is for callers with no node.
    if (askedAt)
        askedAt->Fail(message);
    throw ContentError(message);
}

std::vector<std::string> ContentStore::List(std::string_view folder) {
    std::vector<std::string> paths = Files(folder), names;
    // The folder's own set lies beside it, as `items.set.yaml`, so Files does not find it under
    // `items/`.
    if (const std::string ownSet = fmt::format("{}{}", folder, SET_ENDING); HasFile(ownSet))
        paths.push_back(ownSet);
    for (const std::string& path : paths) {
        // Sets must be tested first, since `.set.yaml` also ends in `.yaml`. Entry `b` of
        // `items/a.set.yaml` becomes `items/a/b` and then, without the folder and slash, `a/b`,
        // which FindEntry can look up again.
        if (path.ends_with(SET_ENDING))
            for (const Node& entry : Document(path).Entries())
                names.push_back((WithoutEnding(path, SET_ENDING) + '/' + entry.Key()).substr(folder.size() + 1));
        else if (path.ends_with(YAML_ENDING))
            names.push_back(WithoutEnding(path, YAML_ENDING).substr(folder.size() + 1));
    }
    std::ranges::sort(names);
    return names;
}

const Node& ContentStore::Scene(std::string_view name) {
    const auto found = _scenePaths.find(name);
    if (found == _scenePaths.end())
        throw ContentError(fmt::format("there is no scene '{}' in content/{}", name, SCENES));
    return Document(found->second);
}

SceneObject& ContentStore::LoadTemplate(std::string_view name, const Node* askedAt) {
    // An entry whose Ref is empty counts as unknown, and the template is built anew.
    if (const auto known = _templates.find(name); known != _templates.end() && known->second)
        return *known->second;
    const Node& node = Entry(TEMPLATES, name, askedAt);

    // It is known before it is built, since a template may refer to itself.
    SceneObject& root = PerRun<Hierarchy>().MakeDormant(LastName(name), nullptr);
    _templates[std::string(name)] = root;
    ObjectBuilder::BuildTemplate(node, root);
    return root;
}

Asset& ContentStore::LoadAsset(const TypeInfo& type, std::string_view name, const Node* askedAt) {
    if (*type.type == typeid(Mesh)) { // Models have a format of their own.
        const auto find = [&]() -> Asset& { return Models::Merged(name); };
        return askedAt ? askedAt->Blaming(find) : find();
    }
    return ReadAsset(type, Entry(type.folder, name, askedAt), name);
}

// The assets are named `set/entry`, the form that FindEntry takes apart. When LoadAsset reaches
// the same entry with the same type, both get the same object, because ReadAsset goes by the node.
std::vector<Asset*> ContentStore::LoadSet(const TypeInfo& type, const Node& setName) {
    const std::string path = fmt::format("{}/{}{}", type.folder, setName.AsString(), SET_ENDING);
    if (!HasFile(path))
        setName.Fail(fmt::format("there is no file content/{}", path));
    std::vector<Asset*> assets;
    for (const Node& entry : Document(path).Entries())
        assets.push_back(&ReadAsset(type, entry, fmt::format("{}/{}", setName.AsString(), entry.Key())));
    return assets;
}

// The empty name marks no file or entry. Sharing comes from the node's address, so reading the
// same node again gives the same asset.
Asset& ContentStore::LoadAssetInPlace(const TypeInfo& type, const Node& node) {
    return ReadAsset(type, node, "");
}

Asset& ContentStore::ReadAsset(const TypeInfo& type, const Node& node, std::string_view name) {
    if (!type.create)
        node.Fail(fmt::format("a {} cannot be written in content", type.name));
    // The type is part of the key, so one node read as two types gives two assets. On a repeated
    // read the asset keeps its first name.
    const auto [entry, isNew] = _assets.try_emplace({&node, &type});
    if (!isNew)
        return *entry->second;

    // The asset is stored before its fields are read, so a reference that leads back to this node
    // finds the object under construction instead of reading it without end.
    entry->second.reset(static_cast<Asset*>(type.create()));
    entry->second->_assetName = name;
    try {
        Reader().ReadObject(node, type, *entry->second);
    } catch (...) {
        // A half-read asset must not stay in the table, or the next request would return it as if
        // it were complete. The iterator is still good here, since inserting other assets into a
        // std::map does not disturb it.
        _assets.erase(entry);
        throw;
    }
    return *entry->second;
}
