/*
 * Keeps one Store per name, read from the medium when first opened and written back only by
 * flush(). Contents that cannot be read are set aside, and until that succeeds flush() refuses to
 * write over them.
 */
#include "platform/storage/Store.h"

#include "platform/core/Json.h"
#include "platform/core/System.h"
#include "platform/storage/StoreMedium.h"

#include <map>

namespace platform {
namespace {

struct OpenStores {
    std::map<std::string, Store> byName;
};

StoreMedium& medium() {
    return Singletons::require<StoreMedium>();
}

} // namespace

Store& Store::open(std::string_view name) {
    // A store is constructed, and so loaded, only for a new name. Map nodes do not move, so the
    // reference outlasts later openings.
    return Singletons::get<OpenStores>().byName.try_emplace(std::string(name), name).first->second;
}

Store::Store(std::string_view name) : _name(name) {
    load();
}

void Store::setContents(const Value& contents) {
    // The deep copy keeps later changes to the caller's value out of the store; anything but a map
    // empties it.
    _data = contents.isMap() ? contents.deepCopy() : Value::map();
}

std::size_t Store::sizeInBytes() const {
    return _data.size() == 0 ? 0 : toJson(_data).size();
}

bool Store::flush() {
    // Retries a setting aside that failed earlier; with no damaged copy in place, setAside() is
    // not called.
    _damagedCopyInPlace = _damagedCopyInPlace && !medium().setAside(_name);
    if (!_damagedCopyInPlace && medium().write(_name, toJson(_data)))
        return true;
    System::instance().trace("ERROR: The store " + _name + " could not be written.");
    return false;
}

void Store::load() {
    if (!medium().exists(_name))
        return;
    // A failed read and valid JSON that is no map, such as a list, both count as damage.
    if (const auto stored = parseJson(medium().read(_name).value_or("")); stored && stored->isMap()) {
        _data = *stored;
        return;
    }
    _damagedCopyInPlace = !medium().setAside(_name);
    System::instance().trace("ERROR: The store " + _name + " is unreadable and " +
                             (_damagedCopyInPlace ? "could not be set aside." : "has been set aside."));
}

} // namespace platform
