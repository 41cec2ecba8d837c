/*
 * Checks the developer console: which lines it keeps, how it reads markup and styles, and how
 * typed keys reach its commands. The console holds lines, styles and commands, while a view on the
 * stage shows them and takes the keyboard. Typing the view's word shows or hides it.
 */
#include "platform/ui/Console.h"

#include "host/headless/Driver.h"
#include "platform/display/Stage.h"
#include "platform/ui/ConsoleView.h"
#include "support/HostedTest.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

namespace {

class DeveloperConsole : public test::HostedTest {
protected:
    Console& console = Console::instance();
};

TEST_F(DeveloperConsole, KeepsTheNewestLinesAndTakesOnlyTheOuterSpanAsMarkup) {
    console.setMaxLines(2);
    console.loadStyleSheet(".error { color: #ff0000; font-weight: bold }\n.command{font-style:italic;}");
    console.write("default", "dropped");
    console.write("default", "<b>plain</b>");
    // Only the first opening tag and the last closing tag are removed, so the tags between them
    // stay as text. Lines from write() keep all their markup.
    console.writeHtml("errors", "<span class='error'>a</span><span class='x'>b</span>", 0);

    EXPECT_THAT(console.lines(), ElementsAre(Field(&Console::Line::text, "<b>plain</b>"),
                                             Field(&Console::Line::text, "a</span><span class='x'>b")));
    const auto style = console.style(console.lines().back().styleClass);
    EXPECT_EQ(style.color, 0xff0000u);
    EXPECT_TRUE(style.bold);
    EXPECT_TRUE(console.style("command").italic);
}

TEST_F(DeveloperConsole, RunsWhatIsTypedOnlyWhileItShows) {
    std::vector<std::string> arguments;
    console.addCommand(
        "say", [&arguments](std::string_view text) { arguments.emplace_back(text); }, "Says it");
    const auto view = Stage::instance().add<ConsoleView>("magic");
    view->setFrame({0, 0, 768, 300});
    view->setCommandLine(true);
    const auto enter = [this](std::string_view line) {
        host.type(line);
        host.pressKey(Key::Enter);
    };

    enter("/say hidden");
    // The doubled m checks that a false start does not spoil the word. What follows goes to the
    // command line, where Backspace deletes the z and the trailing space is dropped before the
    // command runs.
    host.type("mmagic/say two wordz");
    host.pressKey(Key::Backspace);
    enter("s ");
    enter("/help");
    EXPECT_THAT(arguments, ElementsAre("two words"));

    // The new sprite covers the view, which must be back on top after one frame.
    Stage::instance().add<Sprite>();
    host.step();
    EXPECT_EQ(Stage::instance().children().back(), view);
    EXPECT_THAT(host::Driver(host).texts(), Contains("[console] /say - Says it"));

    host.type("magic");
    EXPECT_FALSE(view->visible());
}

} // namespace
