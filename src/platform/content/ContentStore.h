#pragma once

#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <map>
#include <optional>

/// The workings of `Content`: the list of files, and what has been read from them. Faults throw `ContentError`;
/// `askedAt`, where it is not null, is the node that gets the blame for a name that does not exist.
class ContentStore {
public:
    static constexpr std::string_view TEMPLATES = "templates", SCENES = "scenes";

    /// "b" from "a/b".
    static std::string LastName(std::string_view name);

    void Mount(std::vector<std::filesystem::path> folders);
    void AddFile(std::string path, std::string text);

    bool HasFile(std::string_view path) const { return _files.contains(path); }
    std::vector<std::string> Files(std::string_view folder) const;
    std::string ReadFile(std::string_view path);
    const Node& Document(std::string_view path);

    /// A whole file or one entry of a set; null if there is none.
    const Node* FindEntry(std::string_view folder, std::string_view name);
    const Node& Entry(std::string_view folder, std::string_view name, const Node* askedAt);
    std::vector<std::string> List(std::string_view folder);

    bool HasScene(std::string_view name) const { return _scenePaths.contains(name); }
    const Node& Scene(std::string_view name);

    SceneObject& LoadTemplate(std::string_view name, const Node* askedAt);
    Asset& LoadAsset(const TypeInfo& type, std::string_view name, const Node* askedAt);
    /// Every entry of the set file that the node names, in the file's order.
    std::vector<Asset*> LoadSet(const TypeInfo& type, const Node& setName);
    /// An asset written where it is used. Every instance of a template shares it.
    Asset& LoadAssetInPlace(const TypeInfo& type, const Node& node);

private:
    struct File {
        std::filesystem::path onDisk;
        std::string text; ///< Of a file that is not on disk.
        std::optional<Node> document;
    };

    File& FileAt(std::string_view path);
    void Add(std::string path, File file);
    Asset& ReadAsset(const TypeInfo& type, const Node& node, std::string_view name);

    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, std::string, std::less<>> _scenePaths;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templates;
    std::map<std::pair<const Node*, const TypeInfo*>, std::unique_ptr<Asset>> _assets;
};
