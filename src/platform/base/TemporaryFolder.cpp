/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "platform/base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "sinkwell-XXXXXX";
    // Fills in the Xs in place, so `path` then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    _path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
