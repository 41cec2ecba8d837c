/*
 * Carries one gameplay trigger to the tutorial, with optional details about the blocks concerned.
 * A sender constructs the event with one of the trigger names, calls the parse method that suits
 * it, if any, and then sends it. Since the type is the same for all triggers, a listener has to
 * compare gameplayEventName() before it reads the other fields. Fields that no parse method has
 * filled stay empty.
 */
#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Event.h"

namespace minigames {

/// Tells the tutorial what has happened in the level. It travels on the engine's dispatcher, always under the type
/// TUTORIAL_EVENT; the trigger that a step waits for is its gameplayEventName().
class TutorialEvent : public platform::Event {
public:
    static constexpr std::string_view TUTORIAL_EVENT = "TUTORIAL_EVENT";

    // From here on come trigger names for the constructor. They are not event types, so listening
    // for one of them on the dispatcher would not catch a TutorialEvent.
    static constexpr std::string_view GAME_INIT = "GAME_INIT";
    static constexpr std::string_view GAME_START = "GAME_START";
    static constexpr std::string_view SWITCH_PLAYERS = "SWITCH_PLAYERS";
    static constexpr std::string_view ACTIONS_COMPLETE = "ACTIONS_COMPLETE";
    static constexpr std::string_view TURNS_LEFT = "TURNS_LEFT";
    static constexpr std::string_view SWAP_START = "SWAP_START";
    static constexpr std::string_view SWAP_COMPLETE = "SWAP_COMPLETE";
    static constexpr std::string_view PRE_CAST_SPELL = "PRE_CAST_SPELL";
    static constexpr std::string_view AFTER_CAST_SPELL = "AFTER_CAST_SPELL";
    static constexpr std::string_view LONG_MATCH = "LONG_MATCH";
    static constexpr std::string_view CONTINUE = "CONTINUE";
    static constexpr std::string_view DELAY = "DELAY";
    static constexpr std::string_view MATCH_AVAILABLE = "MATCH_AVAILABLE";
    static constexpr std::string_view SWAP_AVAILABLE = "SWAP_AVAILABLE";
    static constexpr std::string_view BLOCK_ON_BOARD = "BLOCK_ON_BOARD";
    static constexpr std::string_view DAMAGE = "DAMAGE";
    static constexpr std::string_view HEAL = "HEAL";
    static constexpr std::string_view SPELL_READY = "SPELL_READY";
    static constexpr std::string_view BLOCK_ANIMATION_START = "BLOCK_ANIMATION_START";
    static constexpr std::string_view BLOCK_ANIMATION_COMPLETE = "BLOCK_ANIMATION_COMPLETE";
    static constexpr std::string_view NO_REFILLS = "NO_REFILLS";
    static constexpr std::string_view OBJECTIVE_ANIMATION_START = "OBJECTIVE_ANIMATION_START";
    static constexpr std::string_view OBJECTIVE_ANIMATION_COMPLETE = "OBJECTIVE_ANIMATION_COMPLETE";
    static constexpr std::string_view OBJECTIVE_ACTIVATED = "OBJECTIVE_ACTIVATED";
    static constexpr std::string_view OBJECTIVE_COMPLETE = "OBJECTIVE_COMPLETE";
    static constexpr std::string_view POWERUP_ANIMATION_TO_SLOT_START = "POWERUP_ANIMATION_TO_SLOT_START";
    static constexpr std::string_view POWERUP_ANIMATION_TO_SLOT_COMPLETE = "POWERUP_ANIMATION_TO_SLOT_COMPLETE";
    static constexpr std::string_view POWERUP_ANIMATION_TO_INVENTORY_STRT = "POWERUP_ANIMATION_TO_INVENTORY_STRT";
    static constexpr std::string_view POWERUP_ANIMATION_TO_INVENTORY_COMPLETE =
        "POWERUP_ANIMATION_TO_INVENTORY_COMPLETE";
    static constexpr std::string_view POWERUP_USE_START = "POWERUP_USE_START";
    static constexpr std::string_view POWERUP_USE_COMPLETE = "POWERUP_USE_COMPLETE";
    static constexpr std::string_view POWERUP_OBJECTIVE_ACTIVATED = "POWERUP_OBJECTIVE_ACTIVATED";
    static constexpr std::string_view MATCH_4 = "MATCH_4";
    static constexpr std::string_view MATCH_5 = "MATCH_5";
    static constexpr std::string_view BLOCK_ADDED = "BLOCK_ADDED";
    static constexpr std::string_view BUG_LANDED_ON_FLOWER = "BUG_LANDED_ON_FLOWER";
    static constexpr std::string_view DANDELION_ANIM_COMPLETE = "DANDELION_ANIM_COMPLETE";
    // The one trigger whose text differs from the name of its constant. Data that spells out a
    // trigger has to use the text, since that is what gameplayEventName() returns.
    static constexpr std::string_view FUNGUS_LANDED_ON_FLOWER = "fungusLandedOnFlower";
    static constexpr std::string_view SHIELD_READY = "SHIELD_READY";
    static constexpr std::string_view SAVE = "SAVE";

    // The data goes to the base event untouched; the block fields below are separate from it.
    explicit TutorialEvent(std::string_view gameplayEventName, platform::Value data = {});

    const std::string& gameplayEventName() const { return _gameplayEventName; }

    // Fills blockType and blockProperties and leaves the swap lists alone.
    void parseAddedBlock(const Block& block);
    // Fills only the two swap lists, the first from blockA and the second from blockB. The types
    // of the blocks are not recorded, so blockType stays as it was.
    void parseSwapAvailable(const Block& blockA, const Block& blockB);

    // An empty type means that parseAddedBlock() was not called, whereas an empty property list
    // may also come from a block without properties.
    std::string blockType;
    PropertyList blockProperties;
    PropertyList swapA_Properties;
    PropertyList swapB_Properties;

private:
    // An owned string, because the constructor receives only a view, whose text may be gone before
    // the event is handled.
    std::string _gameplayEventName;
};

} // namespace minigames
