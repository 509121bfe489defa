/*
 * Passes calls on to the ContentStore that PerRun gives, and settles what becomes of a
 * ContentError. Template, Load and Exists go through LoggingFaults, so a fault there ends as a log
 * line and an empty result, while the other calls into the store let it reach the caller.
 */
#include "platform/content/Content.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/SceneObject.h"

namespace Content {
namespace {

ContentStore& Store() {
    return PerRun<ContentStore>();
}

// The braces in the catch branch build an empty value of whatever `look` returns: a null pointer
// for Template and Load, false for Exists. Other exception types pass through.
template <class Look>
auto LoggingFaults(Look look) -> decltype(look()) {
    try {
        return look();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

} // namespace

Ref<SceneObject> Template(std::string_view name) {
    return LoggingFaults([&] { return &Store().LoadTemplate(name, nullptr); });
}

Asset* Load(const TypeInfo& type, std::string_view name) {
    return LoggingFaults([&] { return &Store().LoadAsset(type, name, nullptr); });
}

bool Exists(std::string_view folder, std::string_view name) {
    return LoggingFaults([&] { return Store().FindEntry(folder, name) != nullptr; });
}

std::vector<std::string> List(std::string_view folder) {
    return Store().List(folder);
}

std::vector<std::string> Files(std::string_view folder) {
    return Store().Files(folder);
}

bool HasFile(std::string_view path) {
    return Store().HasFile(path);
}

std::string ReadFile(std::string_view path) {
    return Store().ReadFile(path);
}

const Node& Document(std::string_view path) {
    return Store().Document(path);
}

void AddFile(std::string path, std::string text) {
    Store().AddFile(std::move(path), std::move(text));
}

std::filesystem::path DefaultFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "content"))
            return folder / "content";
    // Nothing was found, so this path does not exist either; Mount then names it in its error.
    return program.parent_path() / "content";
}

} // namespace Content
