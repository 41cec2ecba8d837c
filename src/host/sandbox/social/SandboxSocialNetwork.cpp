/*
 * Plays out the social network's calls on the device and turns each Reply into a SocialEvent.
 * Calls that need the player's consent go through the sandbox's ask with a sheet, the others
 * through its answer, and initialise is merely recorded. The work is done in the callbacks: they
 * check the reply, change the shared Community where the call has an effect, and dispatch the
 * event last. Login and permissions live in the Community, so a permission or a profile needs a
 * login first, and a post needs its permission granted first.
 */
#include "host/sandbox/social/SandboxSocialNetwork.h"

#include "utils/StringUtil.h"

#include <algorithm>

namespace host {

using namespace platform;

namespace {

/// The types of event in which one kind of call can end.
struct Endings {
    std::string_view success;
    std::string_view cancelled;
    std::string_view failure;
};

constexpr Endings LOGIN{SocialEvent::LOGGED_IN, SocialEvent::LOGIN_CANCELLED, SocialEvent::LOGIN_FAILED};
// A request has no event type of its own for a cancelled reply, so that ends as REQUEST_FAILED,
// and only the error message tells the two apart.
constexpr Endings REQUEST{SocialEvent::REQUEST_RESPONSE, SocialEvent::REQUEST_FAILED, SocialEvent::REQUEST_FAILED};
constexpr Endings DIALOG{SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_CANCELLED, SocialEvent::DIALOG_FAILED};
constexpr Endings PERMISSION{SocialEvent::PUBLISH_PERMISSIONS_UPDATED, SocialEvent::PUBLISH_PERMISSIONS_FAILED,
                             SocialEvent::PUBLISH_PERMISSIONS_FAILED};

// Success is tested first and leaves errorMessage unset. Of the other two outcomes, only a failure
// passes on the reply's own reason; a cancelled reply gets a fixed text.
SocialEvent eventFor(const Reply& reply, const Endings& endings) {
    if (reply.succeeded())
        return SocialEvent(endings.success);
    SocialEvent event(reply.cancelled() ? endings.cancelled : endings.failure);
    event.errorMessage = reply.cancelled() ? "cancelled by the player" : reply.reason;
    return event;
}

// Turns a success into a failure when the call was not allowed. A reply that had already failed or
// been cancelled passes unchanged: with allowed false, a failure keeps its own reason and only a
// success becomes "not permitted".
Reply refusedUnless(bool allowed, const Reply& reply) {
    return allowed || !reply.succeeded() ? reply : Reply{Reply::Outcome::Failure, "not permitted"};
}

std::string_view nameOf(RequestDialog::Action action) {
    if (action == RequestDialog::Action::None)
        return "";
    return action == RequestDialog::Action::Send ? "send" : "askFor";
}

Value argumentsOf(const RequestDialog& dialog) {
    return Value::map({{"message", dialog.message},
                       {"title", dialog.title},
                       {"data", dialog.data},
                       {"recipients", dialog.recipients},
                       {"excluded", dialog.excluded},
                       {"frictionless", dialog.frictionless},
                       {"action", nameOf(dialog.action)},
                       {"objectId", dialog.objectId}});
}

// Compares whole ids between commas rather than searching the text, so "12" is not found in
// "123,45".
bool lists(std::string_view joinedIds, std::string_view id) {
    return std::ranges::count(utils::StringUtil::split(joinedIds, ','), id) > 0;
}

} // namespace

void SandboxSocialNetwork::initialise(std::string_view appId) {
    _sandbox.record("social.initialise", Value::map({{"appId", appId}}));
}

// The name is looked up before the sheet is built; a Community without the player falls back to a
// default Person, so the sheet can still be shown.
void SandboxSocialNetwork::login(std::string_view readPermissions) {
    const auto name = _community.find(Community::PLAYER_ID).value_or(Community::Person()).name;
    _sandbox.ask("social.login", Value::map({{"permissions", readPermissions}}),
                 {.title = "Log in",
                  .message = "The game will see your profile and your friends. All of them are invented.",
                  .rows = {{"Log in as " + name}},
                  .confirmLabel = "Log in"},
                 [this](const Reply& reply) {
                     // The login is stored before the event goes out, so a listener that asks
                     // isLoggedIn gets the new state. A cancelled or failed reply leaves the state
                     // as it was.
                     if (reply.succeeded())
                         _community.setLoggedIn(true);
                     dispatch(eventFor(reply, LOGIN));
                 });
}

void SandboxSocialNetwork::logout() {
    // Forgetting a login needs no network, so it cannot fail.
    _sandbox.answer("social.logout", {}, [this](const Reply&) {
        _community.setLoggedIn(false);
        dispatch(SocialEvent(SocialEvent::LOGGED_OUT));
    });
}

// The permission is copied into the callback because the view may no longer be valid when the
// reply arrives.
void SandboxSocialNetwork::requestPublishPermission(std::string_view permission) {
    _sandbox.answer("social.permission", Value::map({{"permission", permission}}),
                    [this, permission = std::string(permission)](const Reply& scripted) {
                        // The login is checked when the reply arrives, not when the call is made,
                        // so a logout in between refuses the permission.
                        const auto reply = refusedUnless(isLoggedIn(), scripted);
                        if (reply.succeeded())
                            _community.grant(permission);
                        dispatch(eventFor(reply, PERMISSION));
                    });
}

// The path "me" is set on failures too. A success without a known player, or with "social.profile"
// withheld, is still reported as a success, but with no profiles.
void SandboxSocialNetwork::requestOwnProfile() {
    _sandbox.answer("social.profile", {}, [this](const Reply& scripted) {
        const auto reply = refusedUnless(isLoggedIn(), scripted);
        const auto player = _community.find(Community::PLAYER_ID);
        auto answer = eventFor(reply, REQUEST);
        answer.graphPath = "me";
        if (reply.succeeded() && player && _sandbox.offers("social.profile"))
            answer.profiles.push_back({player->id, player->name});
        dispatch(answer);
    });
}

// The callback keeps its own copy of the post, and names its path in failures as well, so a
// listener can tell which post the event belongs to.
void SandboxSocialNetwork::post(const GraphPost& post, Listener listener) {
    _sandbox.answer(
        "social.post",
        Value::map(
            {{"path", post.graphPath}, {"parameters", post.parameters}, {"permission", post.requiredPermission}}),
        [this, post, listener = std::move(listener)](const Reply& scripted) {
            const auto reply = refusedUnless(isPermissionGranted(post.requiredPermission), scripted);
            auto answer = eventFor(reply, REQUEST);
            answer.graphPath = post.graphPath;
            if (reply.succeeded())
                answer.json = R"({"success":true})";
            // The caller's listener hears the result before those registered on the network, and
            // both get the same event.
            listener(answer);
            dispatch(answer);
        });
}

// The picture is passed with the arguments but not shown on the sheet. No reply changes the
// Community here.
void SandboxSocialNetwork::showShareDialog(const ShareDialog& dialog) {
    _sandbox.ask("social.share",
                 Value::map({{"title", dialog.title},
                             {"caption", dialog.caption},
                             {"description", dialog.description},
                             {"link", dialog.link},
                             {"picture", dialog.pictureUrl}}),
                 {.title = "Share",
                  .message = dialog.description,
                  .rows = {{dialog.title}, {dialog.link}},
                  .confirmLabel = "Post"},
                 [this](const Reply& reply) { dispatch(eventFor(reply, DIALOG)); });
}

void SandboxSocialNetwork::showRequestDialog(const RequestDialog& dialog, Listener listener) {
    // Chosen once, before the sheet opens, and kept for the callback, so the friends named on the
    // sheet are the ones who receive the request.
    const auto recipients = recipientsOf(dialog);
    SheetContent sheet{.title = dialog.title, .message = dialog.message, .confirmLabel = "Send"};
    for (const auto& person : recipients)
        sheet.rows.push_back({"To " + person.name});

    _sandbox.ask("social.request", argumentsOf(dialog), std::move(sheet),
                 [this, dialog, recipients, listener = std::move(listener)](const Reply& reply) {
                     auto end = eventFor(reply, DIALOG);
                     // Only a confirmed sheet delivers anything, so "to" gains no ids after a
                     // cancelled or failed one. The deliveries are made before any listener hears
                     // of the end.
                     if (reply.succeeded()) {
                         for (const auto& person : recipients) {
                             deliver(dialog, person);
                             end.to.push_back(person.id);
                         }
                     }
                     listener(end);
                     dispatch(end);
                 });
}

std::vector<Community::Person> SandboxSocialNetwork::recipientsOf(const RequestDialog& dialog) const {
    // The sheet has no picker: where the player would choose, everybody on offer is chosen.
    auto people = _community.friends();
    // A list of recipients overrides the excluded ids. With friends a, b and c, no recipients and
    // "b" excluded, a and c remain; with "b" as recipient only b remains, even if excluded too.
    // Ids that belong to no friend drop out, because the search starts from the friends.
    std::erase_if(people, [&dialog](const Community::Person& person) {
        return dialog.recipients.empty() ? lists(dialog.excluded, person.id) : !lists(dialog.recipients, person.id);
    });
    return people;
}

// Asking for something sends twice: the request to the friend, then at once the friend's gift back
// to the player.
void SandboxSocialNetwork::deliver(const RequestDialog& dialog, const Community::Person& recipient) {
    _community.send(Community::PLAYER_ID, recipient.id, dialog.data, dialog.message);
    if (dialog.action == RequestDialog::Action::AskFor)
        _community.sendToPlayer(recipient.id, "Gift");
}

} // namespace host
