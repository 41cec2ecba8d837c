#include "host/common/FolderStoreMedium.h"

#include "host/common/Files.h"

namespace host {

namespace fs = std::filesystem;

bool FolderStoreMedium::exists(std::string_view name) const {
    // A file that cannot even be looked at may well be there, and must not be taken for a new store.
    std::error_code ignored;
    return fs::status(pathOf(name), ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> FolderStoreMedium::read(std::string_view name) const {
    return readFile(pathOf(name));
}

bool FolderStoreMedium::write(std::string_view name, std::string_view text) {
    std::error_code error;
    fs::create_directories(_folder, error);
    return !error && replaceFile(pathOf(name), text);
}

bool FolderStoreMedium::setAside(std::string_view name) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path refuge = pathOf(name).string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(refuge, error)) {
            fs::rename(pathOf(name), refuge, error);
            return !error;
        }
    }
}

fs::path FolderStoreMedium::pathOf(std::string_view name) const {
    return _folder / (std::string(name) + ".json");
}

} // namespace host
