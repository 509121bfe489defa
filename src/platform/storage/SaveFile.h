#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Reading and writing of the small files that hold a player's progress.
namespace SaveFile {

/// The file's bytes, none if it does not exist. Gives no value, after a warning, if it is unreadable or absurdly large.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file in one step and flushes it to the disk, making its folder if need be. Warns if that fails.
bool Replace(const std::filesystem::path& file, std::string_view bytes);

} // namespace SaveFile
