/*
 * Plays the backend on tables of the sandbox's database. Each method packs its arguments into a
 * Value and passes them to serve() with the name of the call and the work to do; the sandbox
 * decides on the reply, and after a success the work runs and the callback gets the response.
 * Methods that take an access token go through serveOwnerOf(), which checks it first. The
 * Community must have been constructed before, because the scores are seeded from its table of
 * people.
 */
#include "host/sandbox/social/SandboxBackend.h"

#include "host/sandbox/social/SandboxGraph.h"
#include "platform/core/Json.h"
#include "zun/data/MapData.h"

namespace host {

using namespace platform;

namespace {

// The three calls on documents share these keys, and their SQL reads them back under the same
// names.
Value argumentsOf(const Backend::Collection& collection) {
    return Value::map({{"database", collection.database}, {"collection", collection.name}});
}

} // namespace

SandboxBackend::SandboxBackend(Sandbox& sandbox, Community& community)
    : _sandbox(sandbox), _community(community), _database(sandbox.database()) {
    _database.execute("CREATE TABLE IF NOT EXISTS backend_documents "
                      "(number INTEGER PRIMARY KEY AUTOINCREMENT, base TEXT, collection TEXT, json TEXT)");
    _database.execute("CREATE TABLE IF NOT EXISTS backend_boards (name TEXT PRIMARY KEY, description TEXT)");
    // One row per user and board. Both the seeding and the conflict clause in saveScore() depend
    // on this key.
    _database.execute("CREATE TABLE IF NOT EXISTS backend_scores "
                      "(board TEXT, user TEXT, value REAL, PRIMARY KEY (board, user))");
    // Needs the tables above. It runs at each start, not just with a new database.
    seedBoards();
}

// Both statements skip rows that exist, so boards and scores from an earlier run are kept. In the
// second, a friend with 12 wins counts down from 11 to 0 and gets a score on level_11 to level_0;
// people without wins get none. For friend 101 on level_0 the remainder is 7 * 101 * 101 % 191 =
// 164, which gives 900 + 0 + 1640 = 2540.
void SandboxBackend::seedBoards() {
    // The recursion counts from 0 to one below the bound number: a count of 3 gives level_0,
    // level_1 and level_2. The first row does not depend on the count, so level_0 is there even
    // for a count of 0.
    _database.execute(R"(
        WITH RECURSIVE levels (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM levels WHERE n + 1 < ?)
        INSERT OR IGNORE INTO backend_boards SELECT 'level_' || n, 'Level' FROM levels)",
                      {zun::MapData::LEVEL_COUNT});
    // Scores rise with the level. The remainder scatters them, so that no friend is always the best.
    _database.execute(R"(
        WITH RECURSIVE wins (user, n) AS (
            SELECT id, levels_won - 1 FROM social_people WHERE levels_won > 0
            UNION ALL SELECT user, n - 1 FROM wins WHERE n > 0)
        INSERT OR IGNORE INTO backend_scores
        SELECT 'level_' || n, user, 900 + 40 * n + 10 * ((n + 7) * user * user % 191) FROM wins)");
}

// The answer can come after the caller has returned, when its string views may no longer be valid.
// The work therefore reads what it needs from the arguments it is given, and must not capture the
// parameters of the public method.
void SandboxBackend::serve(std::string_view call, const Value& arguments, Callback callback, Work work) {
    _sandbox.answer(call, arguments,
                    [arguments, callback = std::move(callback), work = std::move(work)](const Reply& reply) {
                        // A cancelled call ends here as well as a failed one. The work has not
                        // run, so the database is unchanged.
                        if (!reply.succeeded())
                            return callback->onException(reply.reason);
                        BackendResponse response;
                        // A call without work still succeeds, with a response in which nothing has
                        // been filled in.
                        if (work)
                            work(arguments, response);
                        callback->onSuccess(response);
                    });
}

void SandboxBackend::serveOwnerOf(std::string_view accessToken, std::string_view call, const Value& arguments,
                                  Callback callback, Work work) {
    // The token is checked when the call is made, not when it is answered. A logout during a delay
    // does not turn the call down.
    if (_community.accepts(accessToken))
        serve(call, arguments, std::move(callback), std::move(work));
    else
        _sandbox.answer(call, arguments, [callback = std::move(callback)](const Reply&) {
            // The refused call still goes through the sandbox under its own name, but its reply is
            // ignored: a scripted success cannot make a bad token pass, and a scripted reason is
            // not passed on.
            callback->onException("The access token is not valid.");
        });
}

void SandboxBackend::insertDocument(const Collection& collection, std::string_view json, Callback callback) {
    const auto arguments = argumentsOf(collection);
    // The text joins the arguments because the work finds it there once the answer comes.
    arguments.set("json", json);
    serve("backend.insert", arguments, std::move(callback), [this](const Value& call, BackendResponse&) {
        // Nothing makes documents unique, so inserting the same text twice stores it twice.
        _database.execute("INSERT INTO backend_documents (base, collection, json) VALUES (?, ?, ?)",
                          {call["database"], call["collection"], call["json"]});
    });
}

void SandboxBackend::findAllDocuments(const Collection& collection, Callback callback) {
    serve("backend.find", argumentsOf(collection), std::move(callback),
          [this](const Value& call, BackendResponse& response) {
              // The running number gives the order of insertion. A collection without documents is
              // no error: the list stays empty and the call succeeds.
              for (const auto& row : _database.query(
                       "SELECT json FROM backend_documents WHERE base = ? AND collection = ? ORDER BY number",
                       {call["database"], call["collection"]}))
                  response.documents.push_back(row["json"].toText());
          });
}

void SandboxBackend::deleteAllDocuments(const Collection& collection, Callback callback) {
    serve("backend.deleteAll", argumentsOf(collection), std::move(callback),
          [this](const Value& call, BackendResponse&) {
              _database.execute("DELETE FROM backend_documents WHERE base = ? AND collection = ?",
                                {call["database"], call["collection"]});
          });
}

void SandboxBackend::createBoard(std::string_view board, std::string_view description, Callback callback) {
    serve("backend.createBoard", Value::map({{"board", board}, {"description", description}}), std::move(callback),
          [this](const Value& call, BackendResponse&) {
              // An existing board keeps its first description, and the call succeeds all the same.
              _database.execute("INSERT OR IGNORE INTO backend_boards VALUES (?, ?)",
                                {call["board"], call["description"]});
          });
}

void SandboxBackend::saveScore(std::string_view board, const BoardScore& score, const Attachment& attachment,
                               Callback callback) {
    // The attachment appears in the arguments of the call, but is not stored with the score.
    const auto arguments = Value::map({{"board", board},
                                       {"user", score.userName},
                                       {"value", score.value},
                                       {"attachmentName", attachment.name},
                                       {"attachment", attachment.json}});
    // Only a user's best score is ever asked for, so no other is kept.
    serve("backend.saveScore", arguments, std::move(callback), [this](const Value& call, BackendResponse&) {
        // The row is selected from backend_boards, so a score for an unknown board inserts
        // nothing, though the call succeeds. After 500, a score of 300 leaves 500 and one of 700
        // replaces it. The WHERE clause also lets SQLite tell ON CONFLICT from the ON of a join.
        _database.execute("INSERT INTO backend_scores SELECT name, ?, ? FROM backend_boards WHERE name = ? "
                          "ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
                          {call["user"], call["value"], call["board"]});
    });
}

void SandboxBackend::getTopScoresOfFriends(std::string_view board, std::string_view accessToken, int count,
                                           Callback callback) {
    serveOwnerOf(accessToken, "backend.topScores", Value::map({{"board", board}, {"count", count}}),
                 std::move(callback), [this](const Value& call, BackendResponse& response) {
                     // The join keeps people of the network and drops other users. The player is
                     // one of those people, so their own scores are listed among the friends'.
                     // Equal scores are ordered by user, which keeps the list stable.
                     for (const auto& row :
                          _database.query("SELECT user, value FROM backend_scores JOIN social_people ON id = user "
                                          "WHERE board = ? ORDER BY value DESC, user LIMIT ?",
                                          {call["board"], call["count"]}))
                         response.scores.push_back({row["user"].toText(), row["value"].toNumber()});
                 });
}

void SandboxBackend::linkSocialAccount(std::string_view userName, std::string_view accessToken, Callback callback) {
    // No work is passed: with a valid token the call can succeed, but no link is stored.
    serveOwnerOf(accessToken, "backend.link", Value::map({{"user", userName}}), std::move(callback));
}

void SandboxBackend::getFriends(std::string_view accessToken, Callback callback) {
    serveOwnerOf(accessToken, "backend.friends", {}, std::move(callback),
                 [this](const Value&, BackendResponse& response) {
                     const auto friends = Value::list();
                     // The player is not in this list. A friend without wins, such as 107, is
                     // reported as not installed, and each picture address leads back to
                     // SandboxGraph::load().
                     for (const auto& person : _community.friends())
                         friends.push(Value::map({{"id", person.id},
                                                  {"name", person.name},
                                                  {"picture", SandboxGraph::pictureAddressOf(person.id)},
                                                  {"installed", person.levelsWon > 0}}));
                     response.json = toJson(Value::map({{"social", Value::map({{"friends", friends}})}}));
                 });
}

void SandboxBackend::postLink(std::string_view accessToken, const LinkPost& post, Callback callback) {
    // As with linking, nothing is stored; the post can be read from the arguments of the call.
    serveOwnerOf(accessToken, "backend.postLink",
                 Value::map({{"link", post.link},
                             {"message", post.message},
                             {"picture", post.pictureUrl},
                             {"name", post.name},
                             {"description", post.description}}),
                 std::move(callback));
}

} // namespace host
