/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 * Copying is barred, since two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace host {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zun-XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern then holds the real name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder could be made.");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace host
