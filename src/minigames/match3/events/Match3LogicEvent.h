#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Event.h"

namespace minigames {

/// An event of the board, sent on the engine's dispatcher. Its parameters are its fields: one that the sender did not
/// set is empty or false.
class Match3LogicEvent : public platform::Event {
public:
    static constexpr std::string_view ANIMATION_COMPLETE = "animationComplete";
    static constexpr std::string_view ANIMATION_SEQUENCE_COMPLETE = "animationSequenceComplete";
    static constexpr std::string_view BOARD_FILL_COMPLETE = "boardFillComplete";
    static constexpr std::string_view SWAP_BLOCKS = "swapBlocks";
    static constexpr std::string_view BLOCK_GROUPS_DESTROYED = "blockGroupsDestroyed";
    static constexpr std::string_view REFILL_COMPLETE = "refillComplete";
    static constexpr std::string_view POWERUP_TRIGGERED = "powerupTriggered";
    static constexpr std::string_view USE_POWERUP_TRIGGERED = "USE_POWERUP_TRIGGERED";
    static constexpr std::string_view POWERUP_READY = "powerupReady";
    static constexpr std::string_view NO_GROUPS_AND_REFILLS = "noGroupsAndRefills";
    static constexpr std::string_view REFILL_ANIMATION_COMPLETE = "refillAnimationComplete";
    static constexpr std::string_view ASSETS_READY = "assetsReady";
    static constexpr std::string_view PAUSE_GAMEPLAY = "pauseGameplay";
    static constexpr std::string_view RESUME_GAMEPLAY = "resumeGameplay";
    static constexpr std::string_view RESTART_GAMEPLAY = "restartGameplay";
    static constexpr std::string_view BLOCKS_MATCH_AFTER_SWAP = "blocksMatchAfterSwap";
    static constexpr std::string_view NO_SOLUTION = "noSolution";
    static constexpr std::string_view DESTROYING_BLOCKS = "destroyingBlocks";
    static constexpr std::string_view SOUND = "SOUND";
    static constexpr std::string_view ADD_TIME = "ADD_TIME";
    static constexpr std::string_view ADD_MOVES = "ADD_MOVES";
    static constexpr std::string_view FORCE_FINISH_GAME = "FORCE_FINISH_GAME";
    static constexpr std::string_view POWERUP_DISABLED = "powerupDisabled";
    static constexpr std::string_view USER_INTERACTION = "userInteraction";
    static constexpr std::string_view CLEAN_UP = "cleanUp";
    static constexpr std::string_view ARMOR_LEVEL_DECREASED = "armorLevelDecreased";
    static constexpr std::string_view EXPLOSION_ANIM = "explosionAnim";
    static constexpr std::string_view SWAP_COMPLETE_NO_MATCH = "swapCompleteNoMatch";
    static constexpr std::string_view END_GAME = "endGame";
    static constexpr std::string_view BLOCK_MORPH_COMPLETE = "blockMorphComplete";
    static constexpr std::string_view RESET_HINT = "resetHint";
    static constexpr std::string_view LOCK_GAMEPLAY = "lockGameplay";
    static constexpr std::string_view NO_REFILL_NEEDED = "noRefillNeeded";
    static constexpr std::string_view BLOCKS_TO_DESTROY = "blocksToDestroy";
    static constexpr std::string_view HUD_UNITS_KILLED = "HUD_UNITS_KILLED";
    static constexpr std::string_view ALL_ANIMATIONS_COMPLETE = "allAnimationsComplete";
    static constexpr std::string_view SWAP_COMPLETE = "swapComplete";
    static constexpr std::string_view NO_MATCH_AFTER_SWAP = "NO_MATCH_AFTER_SWAP";
    static constexpr std::string_view OBSERVERS_UPDATE = "OBSERVERS_UPDATE";

    explicit Match3LogicEvent(std::string_view type) : Event(type) {}

    /// USER_INTERACTION: the pressed block.
    BlockPtr block;
    /// SWAP_BLOCKS and BLOCKS_MATCH_AFTER_SWAP: the block moved onto, then the block picked first.
    BlockList blocksToSwap;
    /// BLOCKS_TO_DESTROY: the request's one list. Its listener hands it to destroyBlocks(), which changes it in place.
    mutable GroupList blocksToDestroy;

    /// DESTROYING_BLOCKS and BLOCK_GROUPS_DESTROYED: the groups, some maybe emptied by armour, and all their blocks.
    GroupList destroyedBlockGroups;
    BlockList destroyedBlocks;
    std::size_t destroyedBlockCount() const { return destroyedBlocks.size(); }

    /// All three destruction events: the groups came from a match.
    bool destroyedByMatch = false;
};

/// The names under which the parameters of board events are known.
namespace ParameterNames {
inline constexpr std::string_view BLOCKS_TO_SWAP = "blocksToSwap";
inline constexpr std::string_view DESTROYED_BLOCK_COUNT = "destroyedBlockCount";
inline constexpr std::string_view DESTROYED_BLOCKS = "destroyedBlocks";
inline constexpr std::string_view SKILL = "powerup";
inline constexpr std::string_view ABILITY = "ability";
inline constexpr std::string_view DESTROYED_BLOCK_GROUPS = "destroyedBlockGroups";
inline constexpr std::string_view GOAL_QUEUE = "goalQueue";
inline constexpr std::string_view BLOCK = "block";
inline constexpr std::string_view SKILL_TRIGGER_PARAMS = "SKILL_TRIGGER_PARAMS";
inline constexpr std::string_view BLOCKS_TO_DESTROY = "blocksToDestroy";
inline constexpr std::string_view DESTROYED_BY_MATCH = "DESTROYED_BY_MATCH";
} // namespace ParameterNames

} // namespace minigames
