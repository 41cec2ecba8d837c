/*
 * Keeps one maker for each type id and a weighted table of ids, and makes blocks by id or by
 * chance. Registration fills both; a random block takes its id from the table or from the limited
 * stack, and then goes through generateBlock() like any other. The table must be normalized after
 * the last registration, since until then a draw finds no rows.
 */
#include "minigames/match3/managers/factory/BlockFactory.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/errors/InitializationErrors.h"
#include "utils/Random.h"

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

// Compared with a number drawn for each random block while limited types are enabled and waiting.
constexpr double LIMITED_BLOCK_CHANCE = 0.1;

template <class T>
std::shared_ptr<T> instantiate(const IBlockFactory::ObjectClass& objectClass, std::string_view errorText) {
    // A missing class, a null result and an object of the wrong type all end in the same error.
    auto object = objectClass ? std::dynamic_pointer_cast<T>(objectClass()) : nullptr;
    if (!object)
        throw InitializationError(errorText);
    return object;
}

} // namespace

bool BlockFactory::registerType(std::string_view typeId, ObjectClass graphicClass, ObjectClass blockClass,
                                double weight) {
    // Checked before the trial block, so a known type costs nothing and its first registration
    // stands.
    if (_types.contains(typeId))
        return false;
    if (!blockClass)
        blockClass = &create<Block>;
    const BlockMaker maker = [this, graphicClass, blockClass] {
        const auto graphic = instantiate<MovieClip>(graphicClass, InitializationErrors::BLOCK_GRAPHIC_NOT_MOVIECLIP);
        const auto block = instantiate<Block>(blockClass, InitializationErrors::BLOCK_CLASS_NOT_IBLOCK);
        block->init(graphic, {}, _settings, nullptr);
        return block;
    };
    // A trial block shows a wrong class now, and not in the middle of a level.
    maker()->clean();
    return addType(typeId, weight, maker);
}

bool BlockFactory::addType(std::string_view typeId, double weight, BlockMaker maker) {
    // A known id leaves the map as it was, and the early return keeps the list and the table free
    // of a second entry.
    if (!_types.emplace(typeId, std::move(maker)).second)
        return false;
    _typesVector.emplace_back(typeId);
    // A weight that is not positive gets no row, but the type can still be made by its id.
    _probabilityTable.addType(typeId, weight);
    return true;
}

BlockPtr BlockFactory::generateBlock(std::string_view typeId) {
    const auto type = _types.find(typeId);
    if (type == _types.end())
        throw InitializationError(InitializationErrors::UNKNOWN_BLOCK_TYPE);
    const BlockPtr block = type->second();
    // Set on each block as it is made, so a later change does not reach blocks already handed out.
    block->setDisableRollover(_rolloverDisabled);
    return block;
}

BlockPtr BlockFactory::generateRandomBlock() {
    // The number is drawn last, so a seeded sequence loses a number here only when a limited type
    // is enabled and waiting. That path needs a generator to be set.
    const bool takesLimited =
        _limitedBlocksEnabled && !_limitedBlocksStack.empty() && _randomGenerator->nextNumber() < LIMITED_BLOCK_CHANCE;
    if (!takesLimited)
        return generateSeededRandomBlock();
    // Copied first, because the erase destroys the entry. Entries are used once, from the front:
    // with "a" and "b" stacked, "a" comes out first.
    const std::string typeId = _limitedBlocksStack.front();
    _limitedBlocksStack.erase(_limitedBlocksStack.begin());
    return generateBlock(typeId);
}

void BlockFactory::registerCustomPropabilityTable(ProbabilityTable table) {
    _probabilityTable.clean();
    // A table passes once its rows have been built, as normalize() does.
    if (!table.validate())
        throw InitializationError(InitializationErrors::PROBABILITY_TABLE_NOT_VALIDATE);
    _probabilityTable = std::move(table);
}

void BlockFactory::replaceTypeInProbabilityTable(std::string_view oldTypeId, std::string_view newTypeId) {
    _probabilityTable.replaceType(oldTypeId, newTypeId);
}

void BlockFactory::setRandomGenerator(std::shared_ptr<Random> generator) {
    _randomGenerator = std::move(generator);
}

void BlockFactory::registerLimitedBlocksStack(std::vector<std::string> typeIds) {
    _limitedBlocksStack = std::move(typeIds);
}

// The random generator, the limited stack and both switches keep their values.
void BlockFactory::clean() {
    _probabilityTable.clean();
    _types.clear();
    _typesVector.clear();
}

} // namespace minigames
