#pragma once

#include "zun/data/GiftModel.h"

#include <optional>
#include <vector>

namespace zun {

/// The inbox of the lives that friends have sent or asked for. Every change sends GIFT_NO_CHANGED on the bus.
class GiftManager : public virtual platform::Object {
public:
    using Gifts = std::vector<std::shared_ptr<GiftModel>>;

    const Gifts& giftList() const { return _gifts; }

    /// Fetches the inbox anew. It stays as it is when no readable answer comes.
    void receiveGifts();
    /// Deletes a request on the social network, without waiting for the answer.
    void deleteRequest(std::string_view requestId);
    /// Accepts one request: a gift gives a life.
    void removeGift(std::string_view requestId);
    /// Accepts every request, and each gives a life.
    void removeAllGifts();

    /// A new day: every friend may be sent a life, and asked for one, again. Does not save.
    void resetLimits();

private:
    void onGiftsReceived(const std::optional<std::string>& answer);

    Gifts _gifts;
};

} // namespace zun
