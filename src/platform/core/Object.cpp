#include "platform/core/Object.h"

namespace platform {

Object::~Object() {
    if (_anchor)
        *_anchor = nullptr;
}

OwnerRef::OwnerRef(const Object* owner) {
    if (!owner)
        return;
    if (!owner->_anchor)
        owner->_anchor = std::make_shared<const Object*>(owner);
    _anchor = owner->_anchor;
}

std::shared_ptr<const Object> OwnerRef::pin() const {
    if (!_anchor || !*_anchor)
        return nullptr;

    // A shared owner whose destructor has begun is already gone; an unshared one has no count to ask.
    const auto weak = (*_anchor)->weak_from_this();
    const std::weak_ptr<const Object> neverShared;
    if (weak.owner_before(neverShared) || neverShared.owner_before(weak))
        return weak.lock();
    return {std::shared_ptr<const Object>(), *_anchor};
}

} // namespace platform
