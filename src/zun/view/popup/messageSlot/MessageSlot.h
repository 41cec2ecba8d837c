#pragma once

#include "platform/ui/ItemRenderer.h"
#include "zun/data/GiftModel.h"

namespace zun {

/// One row of the inbox: the sender's picture, the message and the button that accepts it.
class MessageSlot : public platform::ItemRenderer {
public:
    static constexpr std::string_view ACCEPT = "accept";

    explicit MessageSlot(std::shared_ptr<const GiftModel> request);

    const GiftModel& request() const { return *_request; }

private:
    void addAcceptButton();
    void showPicture(const platform::TexturePtr& texture);

    std::shared_ptr<const GiftModel> _request;
    platform::SpritePtr _view;
};

} // namespace zun
