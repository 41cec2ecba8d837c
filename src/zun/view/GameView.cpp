/*
 * Builds the tree in which views are placed. onCreated makes the game layer, and initLayers, which
 * needs it, fills it with named layers. Views are then added by layer name.
 */
#include "zun/view/GameView.h"

#include "utils/Debug.h"
#include "zun/config/LayerNames.h"
#include "zun/view/base/BaseView.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

void GameView::onCreated() {
    _gameLayer = add<BaseView>();
}

void GameView::initLayers() {
    using namespace LayerNames;
    // Later children are drawn over earlier ones, so this order keeps popups above the tutorial
    // and the HUD.
    for (const auto layerName : {MAP_LAYER, MINI_GAME_LAYER, HUD_LAYER, TUTORIAL_LAYER, POPUP_LAYER, PRELOADER_LAYER})
        _gameLayer->add<Sprite>()->setName(layerName);
}

void GameView::addViewToLayer(std::string_view layerName, DisplayObjectPtr view) {
    if (const auto layer = getLayerByName(layerName))
        layer->addChild(std::move(view));
    else
        utils::Debug::error(fmt::format("There is no layer named \"{}\".", layerName));
}

SpritePtr GameView::getLayerByName(std::string_view layerName) const {
    return _gameLayer->findChild<Sprite>(layerName);
}

} // namespace zun
