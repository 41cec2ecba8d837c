#pragma once

#include "platform/storage/StoreMedium.h"

#include <filesystem>

namespace host {

/// Keeps each store as <name>.json in one folder, which is made at the first write.
/// A damaged store becomes <name>.json.damaged-1, or the next free number.
class FolderStoreMedium : public platform::StoreMedium {
public:
    explicit FolderStoreMedium(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;
    bool setAside(std::string_view name) override;

private:
    std::filesystem::path pathOf(std::string_view name) const;

    std::filesystem::path _folder;
};

} // namespace host
