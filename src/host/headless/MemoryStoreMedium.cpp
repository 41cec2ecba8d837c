/*
 * Keeps each store's text in a map under its name; while failing is set, writes leave the map
 * untouched and return false.
 */
#include "host/headless/MemoryStoreMedium.h"

namespace host {

std::optional<std::string> MemoryStoreMedium::read(std::string_view name) const {
    const auto found = _texts.find(name);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStoreMedium::write(std::string_view name, std::string_view text) {
    if (!_failing)
        _texts[std::string(name)] = text;
    return !_failing;
}

bool MemoryStoreMedium::setAside(std::string_view name) {
    const auto text = read(name);
    if (!text || !write(std::string(name) + ".damaged", *text))
        return false;
    // Erased only after the copy was written, so a failed write leaves the original.
    _texts.erase(std::string(name));
    return true;
}

} // namespace host
