/*
 * Builds one row of the inbox from the shared "messagesSlot" layout and fills in the request's
 * text, button and picture. The row accepts nothing itself: a tap on its button goes out as an
 * ACCEPT event, and a listener can then read the gift through request(). The request is held by
 * shared pointer, so it lives at least as long as the row.
 */
#include "zun/view/popup/messageSlot/MessageSlot.h"

#include "platform/display/Image.h"
#include "zun/config/FontNames.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/remote/SocialPictures.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/base/Controls.h"

using namespace platform;

namespace zun {

namespace {

constexpr Point ROW_SIZE{520, 78};
constexpr Point ACCEPT_BUTTON_SIZE{110, 77};
constexpr Point PICTURE_POSITION{9, 9};

} // namespace

MessageSlot::MessageSlot(std::shared_ptr<const GiftModel> request)
    : _request(std::move(request)), _view(LayoutTool::build("messagesSlot", SceneNames::COMMON)) {
    addChild(_view);
    setSize(ROW_SIZE.x, ROW_SIZE.y);

    const auto message = _view->child<TextField>("messageText");
    message->setFontName(FontNames::POPUP_TEXT_FONT);
    message->setText(_request->message);
    addAcceptButton();

    // A request that brings its own image needs no loading. Otherwise the picture is looked up by
    // the sender's id, and showPicture gets it through a callback.
    if (_request->image)
        showPicture(_request->image);
    else
        SocialPictures::load(SocialPictures::squareAddressOf(_request->fromId),
                             guarded(this, &MessageSlot::showPicture));
}

void MessageSlot::addAcceptButton() {
    Sprite& holder = *_view->child<Sprite>("acceptButton");
    holder.child<TextField>("label")->setFontName(FontNames::POPUP_TEXT_FONT);
    Controls::layButtonOver(holder, ACCEPT_BUTTON_SIZE.x, ACCEPT_BUTTON_SIZE.y)
        ->addListener(Button::TRIGGERED, this, [this] { dispatch(ACCEPT); });
}

void MessageSlot::showPicture(const TexturePtr& texture) {
    Controls::showPortrait(*_view->child<Sprite>("picture"), PICTURE_POSITION, texture, *_view->child("generic"));
}

} // namespace zun
