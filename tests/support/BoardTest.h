#pragma once

#include "host/headless/BoardInspector.h"
#include "host/headless/Driver.h"
#include "minigames/data/GameData.h"
#include "minigames/match3/Match3.h"
#include "support/HostedTest.h"
#include "support/TextLevel.h"

namespace test {

/// A test on a bare board engine with the real descriptions and pictures: no specials, objectives or moves.
class BoardTest : public HostedTest {
protected:
    BoardTest();
    ~BoardTest() override;

    /// Builds the graph of a level file, without blocks, in place of any earlier board. False when it is refused.
    bool build(std::string_view levelXml, int seed = 0);
    /// Builds and fills the board and lets the blocks drop in. Nobody answers its events: drawn groups stay.
    void lay(const TextLevel& level, int seed = 0);
    /// From now on the board's requests are answered as a level would, and the board takes touches.
    void drive();
    /// Steps until the board is at rest, and fails the test if it never is.
    void settle();

    minigames::IEngineSettings& hub() const { return engine->engineSettings(); }
    minigames::ILogicManager& logic() const { return hub().logicManager(); }
    minigames::IRefillLogic& refill() const { return hub().refillLogic(); }
    host::BoardInspector board() const { return host::BoardInspector(*engine); }
    minigames::Node& node(int column, int row) const { return *board().node(column, row); }
    minigames::BlockPtr block(int column, int row) const { return board().block(column, row); }
    /// Has the next new blocks be of these marks, in this order.
    void feed(std::string_view marks);

    std::shared_ptr<minigames::IGameEngine> engine;
    host::Driver player{host};

private:
    void cleanBoard();
    void onSwapRequest(const minigames::Match3LogicEvent& request);
    void onDestroyRequest(const minigames::Match3LogicEvent& request);
    void takeTouches();
};

} // namespace test
