#pragma once

#include "minigames/match3/managers/factory/BlockFactory.h"
#include "platform/display/MovieClip.h"

namespace minigames {

/// The game's factory: types are registered by their records, and pictures come from the level's atlas.
class AtlasBlockFactory : public BlockFactory {
public:
    static constexpr bool USE_POOL = false;

    using BlockFactory::BlockFactory;

    bool registerType(std::string_view, ObjectClass, ObjectClass, double) override { return false; }
    bool registerTypeByData(const BlockData& data) override;
    BlockPtr generateBlock(std::string_view typeId) override;
    /// Its frames are all textures whose names begin with the graphic type; it rests on the first.
    static std::shared_ptr<platform::MovieClip> generateBlockGraphic(const BlockData& data);

    void initializeBlockPool() override;
    void returnBlockToPool(const BlockPtr& block) override;
    BlockList blockPool() const override { return _blockPool; }

private:
    BlockList _blockPool;
};

} // namespace minigames
