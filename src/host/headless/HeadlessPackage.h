#pragma once

#include "host/common/FolderPackage.h"

#include <map>

namespace host {

/// The built content, with single files swapped or taken away for one run.
class HeadlessPackage : public FolderPackage {
public:
    void put(std::string_view path, std::string bytes) { _overrides[normal(path)] = std::move(bytes); }
    void hide(std::string_view path) { _overrides[normal(path)] = std::nullopt; }

    std::optional<std::string> read(std::string_view path) const override {
        const auto found = _overrides.find(normal(path));
        return found == _overrides.end() ? FolderPackage::read(path) : found->second;
    }

private:
    static std::string normal(std::string_view path) { return std::filesystem::path(path).lexically_normal(); }

    std::map<std::string, std::optional<std::string>> _overrides;
};

} // namespace host
