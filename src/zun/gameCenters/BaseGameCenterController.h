#pragma once

#include "zun/gameCenters/IGameCenterController.h"

namespace zun {

/// What the three game-centre controllers share: the score that is posted, and the trace.
class BaseGameCenterController : public IGameCenterController {
public:
    void addPointsToLeaerboard(int points, int regionId) final;
    /// Only Google's service can be left.
    void signOut() override {}

protected:
    static constexpr double COMPLETE_PERCENT = 100;

    explicit BaseGameCenterController(std::string_view logPrefix) : _logPrefix(logPrefix) {}

    /// The region is counted from 0, as the tables of leaderboard ids are.
    virtual void postRegionScore(std::size_t regionIndex, int score) = 0;

    /// Whether the player is signed in; if not, the complaint is traced.
    bool requireSignIn(std::string_view complaint) const;
    /// Saves the wish to be signed in at every start, then tells the game.
    void completeSignIn() const;
    void log(std::string_view line) const;

private:
    std::string_view _logPrefix;
};

} // namespace zun
