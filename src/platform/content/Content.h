#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/TypeInfo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

/// The files under `content/`. In any folder, "a/b" names the file `a/b.yaml` or the entry `b` of `a.set.yaml`.
/// Only files that were found when the run began can be named, so no name leads outside the content folders.
namespace Content {

/// A template from `content/templates/`, to hand to `World::Instantiate` or to read components from.
/// A missing or faulty one is logged, and gives an empty `Ref`.
Ref<SceneObject> Template(std::string_view name);

Asset* Load(const TypeInfo& type, std::string_view name);

/// An asset, read on first use. A missing or faulty one is logged, and gives an empty `Ref`.
template <class T>
Ref<T> Load(std::string_view name) {
    return static_cast<T*>(Load(TypeOf<T>(), name));
}

bool Exists(std::string_view folder, std::string_view name);
/// The names in a folder and those below it, sorted, with sets listed entry by entry. Throws `ContentError`.
std::vector<std::string> List(std::string_view folder);

// For formats that are not assets. Paths are relative to `content/`, with their endings. Faults throw `ContentError`.

/// The files in a folder and those below it, sorted.
std::vector<std::string> Files(std::string_view folder);
bool HasFile(std::string_view path);
std::string ReadFile(std::string_view path);
/// A YAML file, parsed once.
const Node& Document(std::string_view path);

/// Adds a file that exists only in memory, for tests and tools.
void AddFile(std::string path, std::string text);

/// The `content/` beside the running program, or beside the nearest folder above it that has one.
std::filesystem::path DefaultFolder();

} // namespace Content
