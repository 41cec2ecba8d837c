#pragma once

#include "minigames/match3/data/BlockData.h"
#include "minigames/match3/managers/factory/ProbabilityTable.h"

namespace minigames {

/// Makes every block of a board, of the types that the level has registered and of no others.
class IBlockFactory {
public:
    /// A class, in the form of the function that makes its objects.
    using ObjectClass = std::function<std::shared_ptr<platform::Object>()>;

    virtual ~IBlockFactory() = default;

    /// Both answer false for a type that is known already, and where the factory does not work that way.
    virtual bool registerType(std::string_view typeId, ObjectClass graphicClass, ObjectClass blockClass = {},
                              double weight = 0) = 0;
    virtual bool registerTypeByData(const BlockData& data) = 0;
    virtual std::vector<std::string> registeredTypes() const = 0;

    /// Throws an InitializationError for a type that is not registered. The caller places the block.
    virtual BlockPtr generateBlock(std::string_view typeId) = 0;
    virtual BlockPtr generateRandomBlock() = 0;
    virtual std::string drwaType() = 0;

    virtual const ProbabilityTable& probabilityTable() const = 0;
    virtual void normalizeProbTable() = 0;
    virtual void registerCustomPropabilityTable(ProbabilityTable table) = 0;
    virtual void replaceTypeInProbabilityTable(std::string_view oldTypeId, std::string_view newTypeId) = 0;
    virtual const std::shared_ptr<utils::Random>& randomGenerator() const = 0;
    virtual void setRandomGenerator(std::shared_ptr<utils::Random> generator) = 0;

    /// While they are enabled, one random block in ten comes from the front of this list.
    virtual void registerLimitedBlocksStack(std::vector<std::string> typeIds) = 0;
    virtual void setLimitedBlocksEnabled(bool enabled) = 0;

    virtual void initializeBlockPool() {}
    virtual void returnBlockToPool(const BlockPtr&) {}
    virtual BlockList blockPool() const { return {}; }

    virtual void disableRollover() = 0;
    virtual void enableRollover() = 0;
    virtual void clean() = 0;
};

} // namespace minigames
