#include "platform/core/Singletons.h"

#include <vector>

namespace platform {
namespace {

struct Held {
    void** slot;
    std::shared_ptr<void> instance;
};

constinit std::vector<Held> held;

} // namespace

void Singletons::hold(void*& slot, std::shared_ptr<void> instance) {
    slot = instance.get();
    held.push_back({&slot, std::move(instance)});
}

void Singletons::reset() {
    // A destructor may ask for an instance and so add one: take them off one at a time.
    while (!held.empty()) {
        const Held youngest = std::move(held.back());
        held.pop_back();
        *youngest.slot = nullptr;
    }
}

} // namespace platform
