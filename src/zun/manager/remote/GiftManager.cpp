/*
 * Keeps the inbox of requests that friends have sent through the social network. A fetch sorts the
 * answer: malformed requests are skipped, useless ones are deleted on the network, and the rest
 * get a title and a picture and become the new inbox. Accepting a request deletes it on the
 * network, drops it from the inbox and may add a life to the user model.
 */
#include "zun/manager/remote/GiftManager.h"

#include "platform/core/Json.h"
#include "platform/core/System.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/UrlLoader.h"
#include "utils/Debug.h"
#include "utils/StringUtil.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/remote/ServiceFacebook.h"
#include "zun/manager/remote/SocialPictures.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace zun {

namespace {

constexpr double DAY_SECONDS = 86400;

/// Does nothing on a device without the social network.
void callGraph(UrlRequest::Method method, std::string_view path, UrlLoader::Answer answer) {
    // The token is encoded here, but the path goes in as it stands, so a caller must encode any id
    // it puts there.
    if (const auto* network = Singletons::find<SocialNetwork>())
        loadUrl({.url = fmt::format("{}{}?access_token={}", BuildSettings::instance().social.graphUrl, path,
                                    percentEncoded(network->accessToken())),
                 .method = method},
                std::move(answer));
}

/// Null for a malformed request.
std::shared_ptr<GiftModel> readRequest(const Value& request) {
    auto gift = create<GiftModel>();
    gift->id = request["id"].textOr();
    gift->message = request["message"].textOr();
    gift->fromId = request["from"]["id"].textOr();
    gift->fromName = request["from"]["name"].textOr();
    // Without a space, find returns npos and substr takes the whole name: "Ann Lee" gives "Ann",
    // and "Ann" stays "Ann".
    gift->fromFirstName = gift->fromName.substr(0, gift->fromName.find(' '));

    // A request without data reads as an empty object and not as malformed, which lets
    // onGiftsReceived delete it and not just skip it.
    const auto data = parseJson(request["data"].textOr("{}"));
    if (gift->id.empty() || gift->fromId.empty() || !data)
        return nullptr;
    gift->type = (*data)["type"].textOr();
    try {
        gift->createdDate = ServiceFacebook::RFC3339toDate(request["created_time"].textOr());
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    return gift;
}

bool isOfLastDay(const GiftModel& gift) {
    // Both times are in milliseconds. A difference of 3,600,000 gives 3600 seconds and passes;
    // exactly one day gives 86400 and fails.
    const double ageSeconds = (System::instance().now() - gift.createdDate) / 1000;
    return ageSeconds >= 1 && ageSeconds < DAY_SECONDS;
}

void prependTitle(GiftModel& gift, std::string_view titleKey) {
    gift.message.insert(0, StringUtil::replaceFirst(LanguageManager::byKey(titleKey), "%n", gift.fromFirstName) + ' ');
}

void prepareForInbox(GiftModel& gift) {
    if (gift.type == GlobalConfig::FB_REQ_TYPE_GIFT)
        prependTitle(gift, Language::FB_GIFT_TITLE);
    else if (gift.type == GlobalConfig::FB_REQ_TYPE_ASKFOR)
        prependTitle(gift, Language::FB_ASK_TITLE);
    // The picture comes later, and the lambda holds a bare reference, so the guard on the gift
    // must stay: the inbox may have dropped the gift by then.
    SocialPictures::load(SocialPictures::squareAddressOf(gift.fromId),
                         guarded(&gift, [&gift](const TexturePtr& picture) { gift.image = picture; }));
}

void receiveLife() {
    auto& user = GlobalConfig::userModel();
    user.setEnergy(user.energy() + 1);
    user.setReceiveLives(user.receiveLives() + 1);
}

void announceChange() {
    GameEventDispatcher::instance().dispatch(EventList::GIFT_NO_CHANGED);
}

} // namespace

void GiftManager::receiveGifts() {
    callGraph(UrlRequest::Method::Get, "me/apprequests", guarded(this, &GiftManager::onGiftsReceived));
}

void GiftManager::onGiftsReceived(const std::optional<std::string>& answer) {
    // A missing answer becomes empty text and unreadable JSON an empty value, so one test for a
    // list covers every failure.
    const auto requests = parseJson(answer.value_or("")).value_or(Value())["data"];
    if (!requests.isList()) {
        Debug::log("IOError receiving gifts");
        return;
    }

    Gifts inbox;
    for (const auto& request : requests.items()) {
        const auto gift = readRequest(request);
        if (!gift) {
            Debug::warning("A malformed request in the inbox was skipped.");
        } else if (request["data"].isNothing() || !isOfLastDay(*gift) ||
                   gift->type == GlobalConfig::FB_REQ_TYPE_INVITE) {
            deleteRequest(gift->id);
        } else {
            prepareForInbox(*gift);
            inbox.push_back(gift);
        }
    }
    // The list is replaced and not extended, because an answer can bring requests that are already
    // in it.
    _gifts = std::move(inbox);
    announceChange();
}

void GiftManager::deleteRequest(std::string_view requestId) {
    callGraph(UrlRequest::Method::Delete, percentEncoded(requestId), [](const auto&) {});
}

void GiftManager::removeGift(std::string_view requestId) {
    deleteRequest(requestId);
    if (const auto found = std::ranges::find(_gifts, requestId, &GiftModel::id); found != _gifts.end()) {
        // This copy keeps the gift alive after the erase, as its type is still read below. Once it
        // is erased, a second call with the same id gives no life.
        const auto gift = *found;
        _gifts.erase(found);
        if (gift->type == GlobalConfig::FB_REQ_TYPE_GIFT)
            receiveLife();
    }
    announceChange();
}

void GiftManager::removeAllGifts() {
    // The inbox is emptied before the first life is given, so a nested call cannot give the lives
    // twice.
    for (const auto& gift : std::exchange(_gifts, {})) {
        receiveLife();
        deleteRequest(gift->id);
    }
    announceChange();
}

void GiftManager::resetLimits() {
    // The inbox itself is left alone. ServiceFacebook fills the two lists of ids when its request
    // dialogs end.
    auto& user = GlobalConfig::userModel();
    user.noOfReceivedGifts = 0;
    user.giftsSendFbids.clear();
    user.asksSendFbids.clear();
}

} // namespace zun
