#include "host/sandbox/Sandbox.h"

#include "host/common/TemporaryFolder.h"
#include "host/headless/Driver.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/HostedTest.h"

#include <fstream>

using namespace platform;
using host::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SandboxTest : public test::HostedTest {
protected:
    // The name is captured by value because the reply comes after this call has returned.
    host::Sandbox::Handler note(std::string name) {
        return [this, name](const Reply& reply) {
            answers.push_back(name + ": " +
                              (reply.succeeded()   ? "ok"
                               : reply.cancelled() ? "cancelled"
                                                   : reply.reason));
        };
    }

    host::Sandbox& sandbox = Singletons::require<host::Sandbox>();
    host::Driver player{host};
    std::vector<std::string> answers;
};

TEST_F(SandboxTest, AnswersComeLaterAndInOrderUnlessTheScriptHoldsOneBack) {
    host.script().delayNext("slow", 1);
    // Prepared outcomes are used up in order: b fails, c is cancelled, and d finds none left and
    // succeeds.
    host.script().failNext("quick", "busy");
    host.script().cancelNext("quick");
    sandbox.answer("slow", {}, note("a"));
    for (const char* name : {"b", "c", "d"})
        sandbox.answer("quick", Value::map({{"name", name}}), note(name));
    // Going offline affects e, while d was requested before and still succeeds when the step
    // delivers it.
    host.device().setOnline(false);
    sandbox.ask("quick", Value::map({{"name", "e"}}), {"Never shown"}, note("e"));
    EXPECT_THAT(answers, IsEmpty());

    host.step();
    EXPECT_THAT(answers, ElementsAre("b: busy", "c: cancelled", "d: ok", "e: no network"));
    host.advance(1);
    EXPECT_EQ(answers.back(), "a: ok");
    EXPECT_THAT(host.script().arguments("quick", "name"), ElementsAre("b", "c", "d", "e"));
}

TEST_F(SandboxTest, SheetsComeOneAtATimeStayOnTopAndTakeTheBackKey) {
    int keysHeardByTheGame = 0;
    host.device().addListener(KeyEvent::KEY_DOWN, this, [&] { ++keysHeardByTheGame; });
    sandbox.ask("login", {}, {"First"}, note("first"));
    sandbox.ask("login", {}, {"Second"}, note("second"));
    host.step();
    // Added after the first sheet is open, this quad would lie above it and catch the tap if the
    // sheet did not return to the top.
    Stage::instance().add<Quad>(768, 1024);
    host.step();

    EXPECT_EQ(player.textOf("sandboxSheet/title"), "First");
    player.tap("sandboxSheet/confirm");
    EXPECT_EQ(player.textOf("sandboxSheet/title"), "Second");
    // Back cancels the open sheet and is not passed on, so the game's own listener counts no key.
    host.pressKey(Key::Back);

    EXPECT_THAT(answers, ElementsAre("first: ok", "second: cancelled"));
    EXPECT_FALSE(player.sees("sandboxSheet"));
    EXPECT_EQ(keysHeardByTheGame, 0);
}

TEST(Database, TwoConnectionsShareAFileAndDataStayData) {
    const host::TemporaryFolder folder;
    // The folder "new" does not exist yet; opening the database has to create it.
    host::Database first(folder.path() / "new" / "sandbox.db");
    host::Database second(folder.path() / "new" / "sandbox.db");
    const std::string hostile = "'); DROP TABLE notes; --";

    first.execute("CREATE TABLE notes (text TEXT, number INTEGER)");
    // Values are bound to the question marks, so quotes in the text are stored as they are. The
    // number is too large for 32 bits and must come back unchanged.
    EXPECT_EQ(first.execute("INSERT INTO notes VALUES (?, ?)", {hostile, 1705320000000.0}), 1);

    const auto rows = second.query("SELECT * FROM notes WHERE text = ?", {hostile});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]["number"], 1705320000000.0);
    EXPECT_TRUE(second.scalar("SELECT number FROM notes WHERE text = ?", {"' OR ''='"}).isAbsent());
}

TEST(Database, RefusesAFileThatIsSomethingElse) {
    const host::TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // database opens it.
    std::ofstream(folder.path() / "letter.txt") << std::string(200, 'x');

    EXPECT_THROW(host::Database(folder.path() / "letter.txt"), std::runtime_error);
}

} // namespace
