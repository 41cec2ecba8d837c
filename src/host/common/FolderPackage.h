#pragma once

#include "platform/assets/Package.h"

#include <filesystem>

namespace host {

/// The package as a folder on disk.
class FolderPackage : public platform::Package {
public:
    /// share/zun-cricket beside the running program's folder, in a build tree as in an installation.
    static std::filesystem::path defaultFolder();

    explicit FolderPackage(std::filesystem::path folder = defaultFolder()) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }
    std::optional<std::string> read(std::string_view path) const override;

private:
    std::filesystem::path _folder;
};

} // namespace host
