/*
 * Spreads each block over three sprites: the block itself in the middle, its under clip below and
 * its over clip above. init() must come before everything but clean(), because the other methods
 * use the layers without a check.
 */
#include "minigames/match3/managers/display/Match3DisplayManager.h"

#include "minigames/match3/Block.h"

using namespace platform;

namespace minigames {

void Match3DisplayManager::init() {
    _layerBottom = create<Sprite>();
    _layer = create<Sprite>();
    _layerTop = create<Sprite>();
}

void Match3DisplayManager::clean() {
    for (const SpritePtr& layer : {_layerTop, _layerBottom, _layer})
        if (layer)
            layer->removeChildren(true);
}

void Match3DisplayManager::addBlockToLayer(const BlockPtr& block) {
    _layer->addChild(block);
    _layerBottom->addChild(block->underClip());
    _layerTop->addChild(block->overClip());
}

void Match3DisplayManager::displayBlock(const BlockPtr& block) {
    block->setPosition(block->coordinates());
    block->setVisible(true);
    // A block that setTopLayer() lifted has another parent, so showing it again brings it back to
    // the middle layer.
    if (block->parent() != _layer.get())
        addBlockToLayer(block);
}

void Match3DisplayManager::setTopLayer(const BlockPtr& block) {
    // Only the block itself goes up; its two clips are left where they are.
    _layerTop->addChild(block);
}

void Match3DisplayManager::removeBlock(const BlockPtr& block) {
    block->setVisible(false);
}

void Match3DisplayManager::setTouchable(bool touchable) {
    for (const SpritePtr& layer : {_layerBottom, _layer, _layerTop})
        layer->setTouchable(touchable);
}

} // namespace minigames
