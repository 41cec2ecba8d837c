/*
 * Keeps scores and unlocked achievements in two database tables, where the service name in each
 * key keeps accounts apart. Sign-in, submissions, unlocks and sheets go through the sandbox, under
 * the name of the call. Submissions and unlocks are stored when a successful reply arrives, before
 * the caller's handler hears of it. The sheets are filled from the tables at the moment they are
 * asked for.
 */
#include "host/sandbox/GameCenterAccount.h"

#include "platform/display/Stage.h"

namespace host {

using namespace platform;

GameCenterAccount::GameCenterAccount(Sandbox& sandbox, std::string_view serviceName)
    : _sandbox(sandbox), _serviceName(serviceName) {
    _sandbox.database().execute("CREATE TABLE IF NOT EXISTS game_center_scores "
                                "(service TEXT, leaderboard TEXT, score INTEGER, PRIMARY KEY (service, leaderboard))");
    _sandbox.database().execute("CREATE TABLE IF NOT EXISTS game_center_unlocks "
                                "(service TEXT, achievement TEXT, PRIMARY KEY (service, achievement))");
    Stage::instance().addListener(TouchEvent::TOUCH, this, &GameCenterAccount::onTouch);
}

void GameCenterAccount::onTouch(const TouchEvent& touch) {
    // Every phase but the end counts as down, so moving a finger does not clear the flag.
    _fingerIsDown = touch.phase() != TouchPhase::Ended;
}

void GameCenterAccount::signIn(Sandbox::Handler handler) {
    constexpr std::string_view CALL = "gameCenter.signIn";
    // With no finger down, the call is answered without a sheet; otherwise the player is asked.
    if (!_fingerIsDown)
        return _sandbox.answer(CALL, {}, std::move(handler));
    _sandbox.ask(CALL, {},
                 {.title = _serviceName,
                  .message = "Sign in with a test account to keep your scores and achievements?",
                  .confirmLabel = "Sign in"},
                 std::move(handler));
}

// The reply's handler captures the Value made from the id, not the caller's view, which may be
// gone by then. It also captures this, so the account must still exist when the reply comes.
void GameCenterAccount::submitScore(std::string_view leaderboardId, int score, Sandbox::Handler handler) {
    const Value id = leaderboardId;
    _sandbox.answer("gameCenter.submitScore", Value::map({{"id", id}, {"score", score}}),
                    [=, this](const Reply& reply) {
                        // In the update, score is the stored value and excluded.score the new one:
                        // with 500 stored, 300 changes nothing and 700 replaces it. Updating keeps
                        // the row's rowid, so the leaderboard also keeps its place in the list.
                        if (reply.succeeded())
                            _sandbox.database().execute("INSERT INTO game_center_scores VALUES (?, ?, ?) "
                                                        "ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                                                        {_serviceName, id, score});
                        if (handler)
                            handler(reply);
                    });
}

void GameCenterAccount::unlock(std::string_view achievementId, Sandbox::Handler handler) {
    const Value id = achievementId;
    _sandbox.answer("gameCenter.unlock", Value::map({{"id", id}}), [=, this](const Reply& reply) {
        // A repeated unlock leaves the first row and its place in the order alone. Without OR
        // IGNORE it would break the primary key, and the database would throw.
        if (reply.succeeded())
            _sandbox.database().execute("INSERT OR IGNORE INTO game_center_unlocks VALUES (?, ?)", {_serviceName, id});
        if (handler)
            handler(reply);
    });
}

std::vector<std::string> GameCenterAccount::unlockedAchievements() const {
    std::vector<std::string> ids;
    for (const Value& row : _sandbox.database().query(
             "SELECT achievement FROM game_center_unlocks WHERE service = ? ORDER BY rowid", {_serviceName}))
        ids.push_back(row["achievement"].toText());
    return ids;
}

// Rows appear in the order in which each leaderboard got its first score, not by score or name.
void GameCenterAccount::showLeaderboards() {
    std::vector<SheetContent::Row> rows;
    for (const Value& row : _sandbox.database().query(
             "SELECT leaderboard, score FROM game_center_scores WHERE service = ? ORDER BY rowid", {_serviceName}))
        rows.push_back({row["leaderboard"].toText(), row["score"].toText()});
    showTable("gameCenter.showLeaderboards",
              "Your best score on each leaderboard:", "You have no score on any leaderboard yet.", std::move(rows));
}

void GameCenterAccount::showAchievements() {
    std::vector<SheetContent::Row> rows;
    // Each row has just the id and no second text.
    for (const std::string& id : unlockedAchievements())
        rows.push_back({id});
    showTable("gameCenter.showAchievements",
              "The achievements that you have unlocked:", "You have unlocked no achievement yet.", std::move(rows));
}

void GameCenterAccount::showTable(std::string_view call, std::string_view caption, std::string_view captionIfEmpty,
                                  std::vector<SheetContent::Row> rows) {
    // The caption has to be chosen before the rows are moved into the sheet, as it depends on
    // whether there are any. The reply is ignored because nothing is stored or passed on when the
    // sheet closes.
    const std::string message(rows.empty() ? captionIfEmpty : caption);
    _sandbox.ask(call, {}, {_serviceName, message, std::move(rows)}, [](const Reply&) {});
}

} // namespace host
