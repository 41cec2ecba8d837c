/*
 * Draws two loading screens in two sprites that lie on top of each other, and shows one of them at
 * a time. onCreated makes the empty sprites, createView fills the start-up one and shows it, and
 * constructScenesPreloader fills the other once the shared textures can be had. Progress moves the
 * bar of the start-up screen alone.
 */
#include "zun/view/preloader/PreloaderView.h"

#include "platform/assets/PackagedTexture.h"
#include "platform/core/Number.h"
#include "platform/display/Image.h"
#include "platform/ui/Scale9Image.h"
#include "zun/manager/GlobalAssetManager.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr double BAR_WIDTH = 331;
constexpr double BAR_HEIGHT = 59;
constexpr double BAR_ABOVE_BOTTOM = 113;
constexpr double CAPTION_ABOVE_BOTTOM = 130;
constexpr double CAPTION_SCALE = 0.5;
/// The height of the screen that the title picture's scene is drawn for.
constexpr double TITLE_SCENE_HEIGHT = 1024;

/// The strip of plain sky in the title picture, which can stretch to any screen without distorting the scene.
Rect skyStripOf(const Texture& picture) {
    // The inset of 2 keeps the outermost pixels out of the stretched part: a picture 768 wide
    // gives a strip from x 2 to 766. What lies below y 168 keeps its height, so a taller screen
    // only lengthens the sky.
    return {2, 2, picture.width() - 4, 166};
}

ImagePtr addPicture(Sprite& parent, std::string_view name) {
    const auto image = parent.add<Image>(packagedTexture(fmt::format("assets/preloader/{}.png", name)));
    image->setName(name);
    return image;
}

} // namespace

// Both sprites must exist before anything else here runs, since showPreloader and the two building
// methods use them without a check.
void PreloaderView::onCreated() {
    BaseView::onCreated();
    _startUpLoader = add<Sprite>();
    _startUpLoader->setName("startUpLoader");
    _sceneChangeLoader = add<Sprite>();
    _sceneChangeLoader->setName("sceneChangeLoader");
}

void PreloaderView::createView() {
    _startUpLoader->add<Quad>(_stageWidth, _stageHeight, WHITE);
    const auto splash = addPicture(*_startUpLoader, "PreloaderGraphics");
    splash->setPosition((_stageWidth - splash->width()) / 2, (_stageHeight - splash->height()) / 2);
    addProgressBar();
    addCaption(*_startUpLoader, "LoadingText");
    showPreloader(true);
}

void PreloaderView::addProgressBar() {
    const auto emptyBar = addPicture(*_startUpLoader, "ProgressBarBg");
    emptyBar->setPosition(toInt((_stageWidth - BAR_WIDTH) / 2), _stageHeight - BAR_ABOVE_BOTTOM);

    _barFilling = _startUpLoader->add<Sprite>();
    _barFilling->setName("barFilling");
    _barFilling->setPosition(emptyBar->position());
    // A clip of no width hides the filling until the first progress arrives. Widening the clip
    // uncovers the picture without stretching it.
    _barFilling->setClipRect(Rect{0, 0, 0, BAR_HEIGHT});
    addPicture(*_barFilling, "ProgressBarFilling");
}

void PreloaderView::addCaption(Sprite& loader, std::string_view pictureName) {
    const auto caption = addPicture(loader, pictureName);
    caption->setScale(CAPTION_SCALE);
    // The left edge lies a third of width() to the left of the middle, not half: with a width() of
    // 300 on a stage 768 wide it is at 284.
    caption->setPosition(toInt(_stageWidth / 2.0 - caption->width() / 3), _stageHeight - CAPTION_ABOVE_BOTTOM);
}

void PreloaderView::constructScenesPreloader() {
    _sceneChangeLoader->add<Quad>(_stageWidth, _stageHeight, BLACK);
    // Either texture may be absent. The black backdrop and the caption are there regardless.
    const auto& assets = GlobalAssetManager::instance();
    if (const auto picture = assets.getTexture("IntroScreen"))
        _sceneChangeLoader->add<Scale9Image>(picture, skyStripOf(*picture))->setSize(_stageWidth, _stageHeight);
    // As on the title screen, the kites fill the sky that a tall screen stretches above the scene.
    if (const auto highSky = assets.getTexture("title_high_sky")) {
        const auto image = _sceneChangeLoader->add<Image>(highSky);
        // The picture's lower edge meets the top of the scene. With a stage 1366 high and a
        // picture of 200, it runs from 142 to 342, and the scene takes the remaining 1024. On a
        // stage 1024 high it is wholly above the screen.
        image->setPosition(0, _stageHeight - TITLE_SCENE_HEIGHT - image->height());
    }
    addCaption(*_sceneChangeLoader, "LoadingPre");
}

void PreloaderView::showPreloader(bool startUp) {
    _startUpLoader->setVisible(startUp);
    _sceneChangeLoader->setVisible(!startUp);
}

void PreloaderView::updateProgress(int percent) {
    // Before createView there is no bar, and the value is dropped without being remembered, so the
    // same percentage still counts later.
    if (!_barFilling || percent <= _percentShown)
        return;
    _percentShown = percent;
    // BAR_WIDTH is a double, so no fraction is lost: 50 percent uncovers 165.5 of 331.
    _barFilling->setClipRect(Rect{0, 0, BAR_WIDTH * percent / 100, BAR_HEIGHT});
}

} // namespace zun
