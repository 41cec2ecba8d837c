/*
 * Declares the registry that turns type ids into blocks, and the state behind the random draw.
 * Makers and weights are registered first, then the table is normalized, and after that blocks can
 * be drawn. Subclasses add their own kinds of maker through addType() and may override
 * generateBlock() to change where blocks come from.
 */
#pragma once

#include "minigames/match3/interfaces/IBlockFactory.h"

namespace minigames {

/// The registry and the random draw. By itself it makes blocks from registered classes, without records.
class BlockFactory : public IBlockFactory {
public:
    // Kept by reference and passed on to the blocks, so the settings must outlive the factory.
    explicit BlockFactory(IEngineSettings& settings) : _settings(settings) {}

    bool registerType(std::string_view typeId, ObjectClass graphicClass, ObjectClass blockClass,
                      double weight) override;
    bool registerTypeByData(const BlockData&) override { return false; }
    std::vector<std::string> registeredTypes() const override { return _typesVector; }

    BlockPtr generateBlock(std::string_view typeId) override;
    BlockPtr generateRandomBlock() override;
    // Draws an id without making a block, yet still uses up a number of the generator.
    std::string drwaType() override { return _probabilityTable.drawType(_randomGenerator.get()); }

    const ProbabilityTable& probabilityTable() const override { return _probabilityTable; }
    void normalizeProbTable() override { _probabilityTable.normalize(); }
    void registerCustomPropabilityTable(ProbabilityTable table) override;
    void replaceTypeInProbabilityTable(std::string_view oldTypeId, std::string_view newTypeId) override;
    const std::shared_ptr<utils::Random>& randomGenerator() const override { return _randomGenerator; }
    void setRandomGenerator(std::shared_ptr<utils::Random> generator) override;

    void registerLimitedBlocksStack(std::vector<std::string> typeIds) override;
    // Switching this off keeps the waiting types for later.
    void setLimitedBlocksEnabled(bool enabled) override { _limitedBlocksEnabled = enabled; }

    void disableRollover() override { _rolloverDisabled = true; }
    void enableRollover() override { _rolloverDisabled = false; }
    void clean() override;

protected:
    using BlockMaker = std::function<BlockPtr()>;

    /// False for a type that is known already.
    bool addType(std::string_view typeId, double weight, BlockMaker maker);
    IEngineSettings& settings() const { return _settings; }

private:
    // The call is virtual, so random blocks also pass through a subclass's override.
    BlockPtr generateSeededRandomBlock() { return generateBlock(drwaType()); }

    IEngineSettings& _settings;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, BlockMaker, std::less<>> _types;
    // Keeps the order of registration, which the sorted map loses.
    std::vector<std::string> _typesVector;
    ProbabilityTable _probabilityTable;
    // While this is null, drwaType() draws unseeded numbers.
    std::shared_ptr<utils::Random> _randomGenerator;
    std::vector<std::string> _limitedBlocksStack;
    bool _limitedBlocksEnabled = false;
    bool _rolloverDisabled = false;
};

} // namespace minigames
