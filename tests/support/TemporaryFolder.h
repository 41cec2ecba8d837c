/*
 * Ties a folder on disk to the lifetime of an object: the constructor makes it and the destructor
 * removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace test {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zun-test-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a buffer that it may change.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder could be made.");
        _path = pattern;
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace test
