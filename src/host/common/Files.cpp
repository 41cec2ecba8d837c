/*
 * Reads a file whole, and replaces one in steps that leave no half-written file under its name.
 * replaceFile sends the bytes through writeAndSync, then renames, then syncs the folder. The order
 * matters: a rename before the sync could put the name on bytes that are not yet on disk. A failed
 * replacement removes its temporary file.
 */
#include "host/common/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted call returns -1, which counts as 0 bytes here, so the same bytes are
        // tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool writeAndSync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool synced = writeAll(file, bytes) && ::fsync(file) == 0;
    // Closes first, so that the descriptor is released even after a failed write.
    return ::close(file) == 0 && synced;
}

/// Makes a rename in the folder outlast a power cut.
void syncFolder(const fs::path& path) {
    if (const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that shrank since it was measured gives a short read, which sets the fail bit.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    // Lies in the same folder, since a rename cannot cross file systems.
    const fs::path temporary = path.string() + ".tmp";
    if (!writeAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

} // namespace host
