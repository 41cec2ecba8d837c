/*
 * Fills a leaderboard row with a player's picture, first name and score, and offers a gift button
 * where a gift may be sent. The picture comes through a callback, so the rest of the row does not
 * wait for it, and showPicture() puts it in on arrival. A touch on the gift button hides it and,
 * when online, sends the request.
 */
#include "zun/view/popup/LeaderboardSlot.h"

#include "platform/display/Image.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LeaderboardManager.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/manager/remote/SocialPictures.h"
#include "zun/view/base/Controls.h"

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

constexpr Point PICTURE_POSITION{10, 10};
constexpr Point GIFT_BUTTON_SIZE{60, 70};

// The player's own address is made from the id, a friend's is taken from the friend record, and an
// id found in neither way gives an empty address.
std::string pictureAddressOf(const LevelLeaderboardModel& entry) {
    if (entry.isMe())
        return SocialPictures::addressOf(entry.id);
    const auto& friends = GlobalConfig::userModel().friends;
    const auto found = std::ranges::find(friends, entry.id, &FriendRecord::id);
    return found == friends.end() ? "" : found->picture;
}

// A gift needs a user profile, and goes neither to the player nor to an id already in
// giftsSendFbids.
bool canReceiveGift(const LevelLeaderboardModel& entry) {
    return GlobalConfig::userProfile() && !entry.isMe() &&
           std::ranges::count(GlobalConfig::userModel().giftsSendFbids, entry.id) == 0;
}

} // namespace

LeaderboardSlot::LeaderboardSlot(SpritePtr slot, const LevelLeaderboardModel& entry)
    : _slot(std::move(slot)), _userId(entry.id) {
    SocialPictures::load(pictureAddressOf(entry), guarded(this, &LeaderboardSlot::showPicture));

    const std::string name = entry.name();
    // "Blue Fox" is cut to "Blue"; a name without a space stays whole, as find() then gives npos.
    showText("nameText", "customName", name.substr(0, name.find(' ')));
    showText("scoreText", "customScore", std::to_string(entry.score));

    if (canReceiveGift(entry))
        addGiftButton();
    else
        _slot->child("giftButton")->setVisible(false);
}

void LeaderboardSlot::showPicture(const TexturePtr& texture) {
    Controls::showPortrait(*_slot->child<Sprite>("imgFrame"), PICTURE_POSITION, texture, *_slot->child("generic"))
        ->setName("picture");
}

void LeaderboardSlot::showText(std::string_view fieldName, std::string_view name, std::string_view text) {
    Controls::replaceText(*_slot->child<TextField>(fieldName), FontNames::YELLOW_SCORE_FONT, text, *_slot)
        ->setName(name);
}

void LeaderboardSlot::addGiftButton() {
    Controls::layButtonOver(*_slot->child<Sprite>("giftButton"), GIFT_BUTTON_SIZE.x, GIFT_BUTTON_SIZE.y)
        ->addListener(Button::TRIGGERED, this, &LeaderboardSlot::onGiftHandler);
}

void LeaderboardSlot::onGiftHandler() {
    // Hidden at once, so that a second touch cannot send the same request again.
    _slot->child("giftButton")->setVisible(false);
    if (!LocalNotificationManager::instance().isOnline())
        return;
    socialNetwork().sendRequest(_userId);
    socialNetwork().graphGiveLive();
}

} // namespace zun
