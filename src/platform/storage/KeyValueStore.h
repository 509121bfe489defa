#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's saved strings and integers. Every change is on disk when its call returns, and a kill at any moment
/// leaves the old or the new file whole. A write that fails is reported, and play goes on with the values in memory.
class KeyValueStore {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);

    /// Reads the store in `directory`, which is made at the first write. A file that cannot be read is set aside under
    /// another name and the store starts empty. With an empty path the store lives in memory only.
    static void Open(const std::filesystem::path& directory);
    static const std::filesystem::path& File();
};
