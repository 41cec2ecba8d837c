/*
 * Drives the loading screen from events on the bus. onCreated() builds the view and subscribes,
 * init() fills the view, and show() and hide() switch it on and off. A batch announces its number
 * of loads first, and later progress reports are scaled to their share of the bar.
 */
#include "zun/controller/preloader/PreloaderController.h"

#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/view/preloader/PreloaderView.h"

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

/// Reports do not say which load of a batch they belong to; one this high is taken as the end of one.
constexpr int NEARLY_DONE = 99;

} // namespace

void PreloaderController::onCreated() {
    _view = create<PreloaderView>();
    auto& bus = GameEventDispatcher::instance();
    bus.addListener(PreloaderEvents::PRELOAD_PROGRESS, this, &PreloaderController::onProgress);
    bus.addListener(PreloaderEvents::COMPLEX_PRELOAD, this, &PreloaderController::onComplexPreload);
    bus.addListener(PreloaderEvents::CONSTRUCT_SCENES_PRELOADER, this,
                    &PreloaderController::onConstructScenesPreloader);
}

void PreloaderController::init(const Value&) {
    _view->createView();
}

std::shared_ptr<BaseView> PreloaderController::currentView() const {
    return _view;
}

void PreloaderController::clean() {
    GameEventDispatcher::instance().removeListeners(this);
    _view->removeFromParent();
    _view->clean();
}

void PreloaderController::show(bool mainPreloader) {
    _view->setVisible(true);
    _view->showPreloader(mainPreloader);
}

// Forgets the batch as well, so that a later single load fills the whole bar.
void PreloaderController::hide() {
    _view->setVisible(false);
    _numPreloads = 1;
    _progressOffset = 0;
}

void PreloaderController::onComplexPreload(const Value& data) {
    // onProgress() divides by this count, so it is kept at 1 or more.
    _numPreloads = std::max(1, data["numPreloads"].toInt());
    _progressOffset = 0;
}

void PreloaderController::onProgress(const Value& data) {
    const int progress = data["progress"].toInt();
    // With two loads, a report of 50 draws 25. A report of 99 draws nothing but moves the offset
    // to 50, so the next load's 50 draws 75.
    if (_numPreloads > 1 && progress >= NEARLY_DONE)
        _progressOffset = 100 / _numPreloads;
    else
        _view->updateProgress(_progressOffset + progress / _numPreloads);
}

void PreloaderController::onConstructScenesPreloader() {
    // Unsubscribing first means that a repeated event does not construct the scenes' loader again.
    GameEventDispatcher::instance().removeListeners(PreloaderEvents::CONSTRUCT_SCENES_PRELOADER, this);
    _view->constructScenesPreloader();
}

} // namespace zun
