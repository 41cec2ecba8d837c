/*
 * Routes reads and writes through one store, whose pointer init() puts into a shared holder. Until
 * then the other calls throw std::logic_error.
 */
#include "utils/FlashCookies.h"

#include "platform/core/Singletons.h"
#include "platform/storage/Store.h"

using namespace platform;

namespace utils::FlashCookies {
namespace {

struct Opened {
    Store* store = nullptr;
};

Store& store() {
    Store* opened = Singletons::get<Opened>().store;
    if (!opened)
        throw std::logic_error("The local store has not been opened.");
    return *opened;
}

} // namespace

void init(std::string_view storeName) {
    // Bound by reference, so the assignment changes the shared holder itself. A later call finds
    // the pointer set and does not open its own name.
    if (Store*& opened = Singletons::get<Opened>().store; !opened)
        opened = &Store::open(storeName);
}

void setData(std::string_view key, const Value& value) {
    store().set(key, value);
    if (!store().flush())
        throw std::runtime_error("The local store could not be written.");
}

Value data(std::string_view key) {
    return store().get(key);
}

void clear() {
    store().clear();
    store().flush();
}

std::size_t size() {
    return store().sizeInBytes();
}

} // namespace utils::FlashCookies
