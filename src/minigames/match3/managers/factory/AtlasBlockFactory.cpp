/*
 * Makes blocks from data records, with a movie clip of atlas textures as their picture.
 * Registering only stores a maker, which the base class runs for each new block. While USE_POOL is
 * false the pool stays empty, so each request ends in the base class.
 */
#include "minigames/match3/managers/factory/AtlasBlockFactory.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/utils/Lists.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace minigames {
namespace {

constexpr int POOLED_BLOCKS_PER_TYPE = 50;

} // namespace

bool AtlasBlockFactory::registerTypeByData(const BlockData& data) {
    // The maker runs long after this call, so it captures its own copy of the record.
    return addType(data.typeId, data.probability, [this, data] {
        const BlockPtr block = data.blockClass();
        // Each block gets a record of its own, built from the type id, or else a copy of the
        // registered one. The class and the picture come from the registered record either way.
        const auto record = std::make_shared<BlockData>(BlockDataFactory::buildBlockData(data.typeId).value_or(data));
        block->init(generateBlockGraphic(data), {}, settings(), record);
        return block;
    });
}

BlockPtr AtlasBlockFactory::generateBlock(std::string_view typeId) {
    const auto pooled = std::ranges::find(_blockPool, typeId, &Block::typeId);
    if (pooled == _blockPool.end())
        return BlockFactory::generateBlock(typeId);
    const BlockPtr block = *pooled;
    _blockPool.erase(pooled);
    return block;
}

std::shared_ptr<MovieClip> AtlasBlockFactory::generateBlockGraphic(const BlockData& data) {
    return create<MovieClip>(
        zun::GlobalAssetManager::instance().getTextures(data.graphicType, zun::SceneNames::MINIGAME_SCENE));
}

void AtlasBlockFactory::initializeBlockPool() {
    _blockPool.clear();
    if (USE_POOL)
        for (const std::string& typeId : registeredTypes())
            for (int made = 0; made < POOLED_BLOCKS_PER_TYPE; ++made)
                _blockPool.push_back(BlockFactory::generateBlock(typeId));
}

void AtlasBlockFactory::returnBlockToPool(const BlockPtr& block) {
    if (USE_POOL)
        addOnce(_blockPool, block);
}

} // namespace minigames
