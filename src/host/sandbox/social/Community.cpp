/*
 * Keeps the people, logins, permissions and requests of the social network in tables of the
 * sandbox's database. Logins are kept per installation, while the other tables are shared by
 * whoever uses the same database. Primary keys and a UNIQUE rule, together with INSERT OR IGNORE,
 * make it harmless to repeat a login, a grant, a request or the filling of the tables. The same
 * mechanism marks the days on which the friends have written.
 */
#include "host/sandbox/social/Community.h"

#include "platform/core/Json.h"
#include "platform/core/System.h"

#include <fmt/format.h>

#include <cmath>

namespace host {

using namespace platform;

namespace {

constexpr double DAY_MILLISECONDS = 24 * 60 * 60 * 1000;

// The first three fields are copied into social_people. The habit is not stored there, but read
// from the table below whenever the daily requests are sent.
struct Resident {
    std::string_view id;
    std::string_view name;
    int levelsWon;
    /// The type of the request that this friend sends each day.
    std::string_view habit = {};
};

/// Each has a picture in content/art/sandbox.
constexpr Resident RESIDENTS[] = {
    {Community::PLAYER_ID, "Sam Sandbox", 0},
    {"101", "Asha Coverdrive", 80, "Gift"},
    {"102", "Dev Googly", 54, "AskFor"},
    {"103", "Meera Midwicket", 37, "Gift"},
    {"104", "Kabir Yorker", 23, "Gift"},
    {"105", "Tara Longstop", 12, "AskFor"},
    {"106", "Ollie Nightwatch", 6, "Gift"},
    {"107", "Nisha Sweep", 0},
    {"108", "Jonty Gully", 0},
};

// A type other than "Gift" and "AskFor" gets the text of an invitation.
std::string_view messageFor(std::string_view type) {
    if (type == "Gift")
        return "You got free life! Return it back.";
    return type == "AskFor" ? "Help your friend." : "Hey, join our game!";
}

// Reads columns by name, so it also takes a row of inboxOf()'s join: social_requests has no column
// called id, name or levels_won.
Community::Person personIn(const Value& row) {
    return {row["id"].toText(), row["name"].toText(), row["levels_won"].toInt()};
}

} // namespace

Community::Community(Sandbox& sandbox)
    : _sandbox(sandbox),
      _database(sandbox.database()),
      _accessToken(fmt::format("sandbox-token+{:.0f}", System::instance().now())) {
    _database.execute("CREATE TABLE IF NOT EXISTS social_people (id TEXT PRIMARY KEY, name TEXT, levels_won INTEGER)");
    _database.execute("CREATE TABLE IF NOT EXISTS social_logins (installation TEXT PRIMARY KEY)");
    _database.execute("CREATE TABLE IF NOT EXISTS social_permissions (name TEXT PRIMARY KEY)");
    _database.execute("CREATE TABLE IF NOT EXISTS social_request_days (day INTEGER PRIMARY KEY)");
    // A request counts as a repeat when sender, recipient and data agree; the message plays no
    // part. AUTOINCREMENT never gives a number twice, so an id from an old inbox cannot hit a
    // later request.
    _database.execute("CREATE TABLE IF NOT EXISTS social_requests (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                      "sender TEXT, recipient TEXT, data TEXT, message TEXT, UNIQUE (sender, recipient, data))");
    // People who are already stored stay as they are. A changed name or level in RESIDENTS does
    // not reach a database that was filled before.
    for (const auto& person : RESIDENTS)
        _database.execute("INSERT OR IGNORE INTO social_people VALUES (?, ?, ?)",
                          {person.id, person.name, person.levelsWon});
}

std::optional<Community::Person> Community::find(std::string_view id) const {
    const auto rows = _database.query("SELECT * FROM social_people WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(personIn(rows.front()));
}

std::vector<Community::Person> Community::friends() const {
    std::vector<Person> people;
    // The ids are text and are sorted as text. That matches their numbers as long as all have the
    // same length: "1000" would come before "101".
    for (const auto& row : _database.query("SELECT * FROM social_people WHERE id != ? ORDER BY id", {PLAYER_ID}))
        people.push_back(personIn(row));
    return people;
}

// The presence of a row is the whole state, which is why setLoggedIn() just inserts or deletes it.
bool Community::isLoggedIn() const {
    return _database.scalar("SELECT 1 FROM social_logins WHERE installation = ?", {_sandbox.installation()}).toBool();
}

void Community::setLoggedIn(bool loggedIn) {
    if (loggedIn)
        _database.execute("INSERT OR IGNORE INTO social_logins VALUES (?)", {_sandbox.installation()});
    else
        _database.execute("DELETE FROM social_logins WHERE installation = ?", {_sandbox.installation()});
}

bool Community::isGranted(std::string_view permission) const {
    // Permissions outlive a logout: they are hidden while nobody is logged in here, and hold again
    // after the next login. They have no installation column, so a grant counts on other
    // installations of the same database too.
    return isLoggedIn() && _database.scalar("SELECT 1 FROM social_permissions WHERE name = ?", {permission}).toBool();
}

void Community::grant(std::string_view permission) {
    _database.execute("INSERT OR IGNORE INTO social_permissions VALUES (?)", {permission});
}

void Community::send(std::string_view senderId, std::string_view recipientId, std::string_view data,
                     std::string_view message) {
    _database.execute("INSERT OR IGNORE INTO social_requests (sender, recipient, data, message) VALUES (?, ?, ?, ?)",
                      {senderId, recipientId, data, message});
}

void Community::sendToPlayer(std::string_view senderId, std::string_view type) {
    // The data holds nothing but the type, so a second "Gift" from the same friend equals the
    // first and is dropped while that one waits.
    send(senderId, PLAYER_ID, toJson(Value::map({{"type", type}})), messageFor(type));
}

void Community::sendDailyRequests() {
    // Counts whole days of 86,400,000 milliseconds: 172,799,999 still gives day 1, and 172,800,000
    // gives day 2.
    const double today = std::floor(System::instance().now() / DAY_MILLISECONDS);
    // The insert is test and mark in one: it changes no row when the day is already there. The
    // feature is checked first, so a day on which it is withheld is not used up, and the requests
    // can still come later that day.
    if (!_sandbox.offers(DAILY_REQUESTS) ||
        _database.execute("INSERT OR IGNORE INTO social_request_days VALUES (?)", {today}) == 0)
        return;
    for (const auto& person : RESIDENTS)
        if (!person.habit.empty())
            sendToPlayer(person.id, person.habit);
}

std::vector<Community::Request> Community::inboxOf(std::string_view recipientId) const {
    std::vector<Request> requests;
    // The join fills in the sender's name and level. A request from someone who is not in
    // social_people is left out.
    for (const auto& row : _database.query("SELECT * FROM social_requests JOIN social_people ON id = sender "
                                           "WHERE recipient = ? ORDER BY number",
                                           {recipientId}))
        requests.push_back({row["number"].toText(), personIn(row), row["message"].toText(), row["data"].toText()});
    return requests;
}

bool Community::deleteRequest(std::string_view requestId) {
    // The id arrives as text, and SQLite turns it into a number to compare it with the integer
    // column. The second condition keeps requests to other people from being deleted.
    return _database.execute("DELETE FROM social_requests WHERE number = ? AND recipient = ?", {requestId, PLAYER_ID}) >
           0;
}

} // namespace host
