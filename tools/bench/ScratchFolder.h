#pragma once

#include <cstdlib>
#include <filesystem>

namespace bench {

/// An empty folder for a profile, which goes with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "zun-bench-XXXXXX";
};

} // namespace bench
