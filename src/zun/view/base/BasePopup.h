#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "zun/event/PopupEvents.h"
#include "zun/view/base/BaseView.h"

namespace zun {

/// The base of all popups. A popup builds itself in its constructor, beginning with createPopup(); the popup manager
/// slides it in and out; and its opener learns from POPUP_HIDDEN how it was closed.
/// Listeners, buttons and delayed calls end with the popup, so a subclass rarely needs a clean() of its own.
class BasePopup : public BaseView, public PopupEvents {
public:
    static constexpr double SLIDE_SECONDS = 0.4;

    BasePopup();

    /// For the popup manager.
    virtual void show();
    /// Slides out, taking no more touches, and then cleans up.
    void hide();
    /// True from the start of the slide-out.
    bool isLeaving() const { return _leaving; }
    /// Whether the popup goes to the front of the popup manager's queue.
    virtual bool jumpsQueue() const { return false; }

    /// Has the popup manager remove the popup, with whatever exit code it has.
    void closePopup();
    virtual void closeByBackButton() { closeWith(CLOSE); }

    void clean() override;

protected:
    /// Builds the layout of that name above the screen, and names the popup after it.
    void createPopup(std::string_view layoutName);
    /// The root of the layout, which is what slides.
    platform::LayoutGroup& content() const { return *_viewContainer; }

    /// A part of the layout by a path of names: "okButton" or "okButton/label". Throws when there is none.
    platform::Sprite& group(std::string_view path) const;
    platform::TextField& textField(std::string_view path) const;

    void registerPlayButton();
    void registerOkButton();
    void registerShareButton();
    void registerCloseButton();
    void registerInviteFriendsButton();
    /// The label is for a player who is not connected; the parent holds the group "fbButton".
    void registerFbButton(std::string_view label = {}, const platform::Sprite* parent = nullptr);

    /// Lays a transparent button over a group. The handler is a method of the popup, or a lambda.
    template <class Popup>
    platform::ButtonPtr addButton(platform::Sprite& group, platform::Point size, void (Popup::*handler)()) {
        return addButton(group, size, [popup = static_cast<Popup*>(this), handler] { (popup->*handler)(); });
    }
    platform::ButtonPtr addButton(platform::Sprite& group, platform::Point size, std::function<void()> handler);

    /// As addButton(), and draws the group's "label" in the green button font: the given text, or else its own.
    template <class Handler>
    platform::ButtonPtr addGreenButton(platform::Sprite& group, platform::Point size, Handler handler,
                                       std::optional<std::string_view> label = std::nullopt) {
        auto& field = *group.child<platform::TextField>("label");
        registerGreenButtonText(field, label.value_or(field.text()));
        return addButton(group, size, std::move(handler));
    }

    // These replace a field of the layout by a text in a bitmap font, and give the new one.
    /// The field "headText", with the given text or else its own.
    platform::TextField& registerHeadPopupText(std::optional<std::string_view> text = std::nullopt);
    platform::TextField& registerHeadPopupText(platform::TextField& field, std::string_view text);
    platform::TextField& registerPopupRedText(platform::TextField& field, std::string_view text);
    /// The new text goes on top of the root, as it does for the two above.
    platform::TextField& registerText(platform::TextField& field, std::string_view text, std::string_view fontName);
    platform::TextField& registerGreenButtonText(platform::TextField& field, std::string_view text);
    platform::TextField& registerBlueButtonText(platform::TextField& field, std::string_view text);
    /// The new text goes on top of the field's own parent, as it does for the two above.
    platform::TextField& registerButtonText(std::string_view fontName, platform::TextField& field,
                                            std::string_view text);

    /// Gives a field of the layout the popups' body font, and the text if there is one.
    platform::TextField& setBodyText(std::string_view path, std::optional<std::string_view> text = std::nullopt);

    virtual void onPlayButtonHandler() { closeWith(OK); }
    virtual void onOkButtonHandler() { closeWith(OK); }
    virtual void onCloseButtonHandler() { closeWith(CLOSE); }
    /// A popup that is about a level overrides this to share that level.
    virtual void onShareButtonHandler() { shareAndClose({}, 0); }
    virtual void onFbButtonHandler();
    /// Runs after POPUP_SHOWN.
    virtual void shown() {}

    /// Does nothing once the popup is leaving, so the first exit code stands.
    void closeWith(std::string_view exitCode);
    void setResultData(platform::Value data) { _resultData = std::move(data); }
    /// {exit, resultData}, as they stand.
    platform::Value outcome() const;
    void shareAndClose(std::string_view levelText, int stars);

    /// Whether there is a network. If not, this also queues the popup that says so.
    static bool requireNetwork();

private:
    void onInviteFriendsHandler();
    void onSlidIn();

    platform::LayoutGroupPtr _viewContainer;
    platform::Value _exitBy = nullptr;
    platform::Value _resultData = nullptr;
    bool _leaving = false;
    bool _cleaned = false;
};

using BasePopupPtr = std::shared_ptr<BasePopup>;

} // namespace zun
