/*
 * Finds the asset folder from the program's own location and reads files in it by relative path.
 */
#include "host/common/FolderPackage.h"

#include "host/common/Files.h"

namespace host {

namespace fs = std::filesystem;

fs::path FolderPackage::defaultFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "zun-cricket";
}

std::optional<std::string> FolderPackage::read(std::string_view path) const {
    // Resolved before the check: a/../../b becomes ../b and is refused, while a/../b becomes b.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    return readFile(_folder / relative);
}

} // namespace host
