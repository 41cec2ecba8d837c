/*
 * Dresses buttons, scroll bars and callouts. install registers one theme object with Singletons,
 * and the style overloads fetch their textures and sounds by name from the common asset set. For
 * buttons and scroll bars the style name picks the look, and a name that is not handled sets no
 * skin.
 */
#include "zun/view/ZUNTheme.h"

#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Scale9Image.h"
#include "platform/ui/ScrollBar.h"
#include "zun/config/FontNames.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace zun {
namespace {

constexpr double LABEL_SIZE = 26;
constexpr double CALLOUT_PADDING = 24;

// The grid is the middle part of the texture, as left, top, width and height: {8, 16, 4, 16} spans
// 8 to 12 across and 16 to 32 down.
struct NineSlice {
    std::string_view texture;
    Rect grid;
};

constexpr NineSlice SCROLL_TRACK{"ui_scroll_track", {8, 16, 4, 16}};
constexpr NineSlice SCROLL_THUMB{"ui_scroll_thumb", {8, 16, 4, 16}};
constexpr NineSlice GREEN_BUTTON{"ui_button_small", {26, 24, 12, 8}};
constexpr NineSlice BUBBLE{"ui_card", {22, 22, 12, 12}};

TexturePtr texture(std::string_view name) {
    return GlobalAssetManager::instance().getTexture(name, SceneNames::COMMON);
}

// Makes a new image on each call, because a display object can sit under only one parent.
DisplayObjectPtr skin(const NineSlice& slice) {
    return create<Scale9Image>(texture(slice.texture), slice.grid);
}

// The sound is looked up at the click, not here. The name is captured as a view, so its text must
// outlive the button, as the literals passed below do.
std::function<void()> sound(std::string_view name) {
    return [name] { GameSounds::effects(SceneNames::COMMON).play(name); };
}

} // namespace

void ZUNTheme::install() {
    Singletons::install<Theme>(std::make_shared<ZUNTheme>());
}

void ZUNTheme::style(Button& button, std::string_view styleName) const {
    button.setClickSound(sound(styleName == CLOSE_BUTTON ? "popupXColsedClicked_01" : "popupButton_01"));
    if (styleName == CLOSE_BUTTON) {
        button.setSkin(create<Image>(texture("ui_close")));
        button.setDownSkin(create<Image>(texture("ui_close_down")));
    } else if (styleName == TEXT_BUTTON) {
        button.setSkin(skin(GREEN_BUTTON));
        button.label().setFontName(FontNames::GREEN_BUTTON_FONT);
        button.label().setFontSize(LABEL_SIZE);
    }
}

void ZUNTheme::style(ScrollBar& bar, std::string_view styleName) const {
    if (styleName == GIFT_SROLLER_BLUE)
        bar.setSkins(skin(SCROLL_TRACK), skin(SCROLL_THUMB));
}

void ZUNTheme::style(Callout& callout) const {
    callout.setBackground(skin(BUBBLE), CALLOUT_PADDING);
}

} // namespace zun
