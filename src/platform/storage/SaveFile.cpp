/*
 * Reads small files whole and replaces them by way of a draft. Replace writes and flushes
 * "NAME.new" beside the file, then renames it over the old one, so a stop at any point before the
 * rename leaves the old file as it was. Failures travel as error codes and end in a single
 * warning.
 */
#include "platform/storage/SaveFile.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MAX_BYTES = 4 << 20;

// Owns a POSIX file descriptor until the end of its scope. Copying is barred because two owners
// would close the same number twice.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    bool Flush() const { return fsync(_number) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: if 6 of 10 are written, the next round
            // offers the last 4. An interrupted call returns -1, which counts as 0 written and is
            // tried again.
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int _number;
};

std::error_code WriteAndFlush(const fs::path& file, std::string_view bytes) {
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = descriptor.IsOpen() && descriptor.Write(bytes) && descriptor.Flush();
    // The chain above stops at the first failure, so errno belongs to that step. It is read before
    // the destructor's close can change it.
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

} // namespace

std::optional<std::string> SaveFile::Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return "";
    if (!error && size > MAX_BYTES)
        error = std::make_error_code(std::errc::file_too_large);
    if (!error) {
        std::string bytes(size, '\0');
        if (std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
            return bytes;
        error = std::make_error_code(std::errc::io_error);
    }
    Log::Warning("Could not read {}: {}", file.string(), error.message());
    return std::nullopt;
}

bool SaveFile::Replace(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The draft shares the file's folder because a rename is a single step only within one file
    // system.
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = WriteAndFlush(draft, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error) {
        // The warning comes first, since remove overwrites the error.
        Log::Warning("Could not save {}: {}", file.string(), error.message());
        fs::remove(draft, error);
        return false;
    }
    // The new name is only safe from a power cut once the folder is flushed too.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();
    return true;
}
