#pragma once

#include "minigames/interfaces/ISkillAction.h"
#include "minigames/match3/interfaces/Observers.h"

namespace minigames {

/// Decides what a swap with a special block does. The two blocks' swap values make a key, which names a Combination,
/// a condition that a skill has added, or nothing; in the last case the swap is left to ordinary matching.
class EngineSpecialSwap : public ISwapBlocksObserver {
public:
    explicit EngineSpecialSwap(MinigameManager& minigame) : _minigame(minigame) {}

    /// The swap key, such as "bomb|line": both values in text order, or the one that is not empty.
    static std::string sortParams(std::string_view a, std::string_view b);
    /// The stronger special; of two equals, the second.
    static BlockPtr findCenterBlock(const BlockPtr& first, const BlockPtr& second);

    /// Takes the two lists of a skill's outcome entry. Conditions are tried in order, ahead of the combinations.
    void addCondition(const platform::Value& conditions, const platform::Value& actions, std::string_view typeId,
                      std::string_view name);

    bool checkSwap(const BlockList& blocks) override;
    void clean() override;

private:
    /// A skill's actions for swaps of one key whose other block is of one type.
    struct CondAction {
        std::string conditionSwapCombination;
        std::string conditionBlockType;
        std::vector<SkillActionPtr> actions;
        std::string typeId;
        std::string name;

        bool isBroken() const { return conditionSwapCombination.empty() || conditionBlockType.empty(); }
    };

    bool checkCustom(std::string_view key, const BlockPtr& centre, const BlockPtr& other);
    void runCustom(CondAction condition, const BlockPtr& centre, const BlockPtr& other);

    MinigameManager& _minigame;
    std::vector<CondAction> _conditions;
};

} // namespace minigames
