/*
 * Turns an action's name into a new action by looking it up in a fixed table of names and makers.
 * Both entry points end in createAction, which hands the parameters and the minigame to the maker
 * it finds. Callers have to be ready for null.
 */
#include "minigames/common/actions/SkillActionFactory.h"

#include "minigames/common/actions/AddSwapToBlock.h"
#include "minigames/common/actions/SelectAndChange.h"
#include "minigames/common/actions/powerups/ActionFreeSwap.h"
#include "minigames/common/actions/powerups/DestroyAllBocksByType.h"
#include "minigames/common/actions/powerups/DestroyBoardArea.h"
#include "minigames/common/actions/powerups/DestroyColumn.h"
#include "minigames/common/actions/powerups/DestroyRow.h"
#include "minigames/common/actions/powerups/DestroySingle.h"
#include "minigames/consts/ActionNames.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <array>

using namespace platform;

namespace minigames::SkillActionFactory {
namespace {

// Gives the makers of different classes one signature, so that they fit into the same table. A
// class listed there must be constructible from the parameters and the minigame.
template <class Action>
SkillActionPtr make(const Value& params, MinigameManager& minigame) {
    return create<Action>(params, minigame);
}

// An action can be created by name only if it has a pair here.
constexpr std::array MAKERS{
    std::pair{ActionNames::ACTION_DESTROY_ROW, &make<DestroyRow>},
    std::pair{ActionNames::ACTION_DESTROY_BOARD_AREA, &make<DestroyBoardArea>},
    std::pair{ActionNames::ACTION_DESTROY_COLUMN, &make<DestroyColumn>},
    std::pair{ActionNames::ACTION_SELECT_AND_CHANGE, &make<SelectAndChange>},
    std::pair{ActionNames::ACTION_DESTROY_ALL_BY_TYPE, &make<DestroyAllBocksByType>},
    std::pair{ActionNames::ACTION_DESTROY_SINGLE, &make<DestroySingle>},
    std::pair{ActionNames::ACTION_ADD_SWAP_TO_BLOCK, &make<AddSwapToBlock>},
    std::pair{ActionNames::ACTION_FREE_SWAP, &make<ActionFreeSwap>},
};

} // namespace

SkillActionPtr createAction(std::string_view actionName, const Value& actionParams, MinigameManager& minigame) {
    for (const auto& [name, maker] : MAKERS)
        if (name == actionName)
            return maker(actionParams, minigame);
    utils::Debug::error(fmt::format("Can't create action with name: {}", actionName));
    return nullptr;
}

SkillActionPtr createActionByActionObject(const Value& actionObject, MinigameManager& minigame) {
    // A description without a name is looked up as "noName", which gives a failed lookup a word to
    // log.
    return createAction(actionObject["actionName"].textOr("noName"), actionObject["actionParams"], minigame);
}

} // namespace minigames::SkillActionFactory
