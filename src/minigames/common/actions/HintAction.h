#pragma once

#include "minigames/common/actions/BoardAction.h"
#include "minigames/match3/data/Swap.h"

#include <optional>

namespace minigames {

class Player;

/// Shows an idle player a move: its two blocks pulse, again and again, until play goes on.
/// The four hint events of the bus are its only controls.
class HintAction : public BoardAction {
public:
    using BoardAction::BoardAction;

    /// Reads {target}, the player, and starts listening. An "aura" {useType} serves its {owner} instead, at once.
    void execute(const platform::Value& params) override;
    void clean() override;

private:
    void onReset();
    void onRemove();
    void onPause();
    void onResume();

    void cancel();
    void showHint();
    std::optional<Swap> findMove() const;

    const Player* _player = nullptr;
    /// Searched for once, and then shown until the hint is cancelled.
    std::optional<Swap> _result;
    bool _hintOn = false;
    bool _paused = false;
};

} // namespace minigames
