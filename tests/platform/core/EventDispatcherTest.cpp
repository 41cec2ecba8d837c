/*
 * Checks who hears an event when listeners are added, removed or destroyed, even in the middle of
 * a dispatch. Listener objects write what they receive into the fixture's list, so its content
 * shows the order of calls. The listeners differ in what they accept: nothing, the event's data,
 * or one event class.
 */
#include "support/HostedTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct ScoreEvent : Event {
    // Shares its type name with the plain events of these tests, so a listener for the class has
    // to be told apart by more than the name.
    explicit ScoreEvent(int points) : Event("ping"), points(points) {}
    int points;
};

struct Listener : Object {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    void plain() { heard.emplace_back("plain"); }
    void withData(const Value& data) { heard.push_back(data.toText()); }
    void typed(const ScoreEvent& event) { heard.push_back(std::to_string(event.points)); }
    std::vector<std::string>& heard;
};

struct Events : test::HostedTest {
    EventDispatcher dispatcher;
    std::vector<std::string> heard;
};

TEST_F(Events, AMethodCountsOnceAndIsRemovedByItsIdentity) {
    Listener listener(heard);
    dispatcher.addListener("ping", &listener, &Listener::withData);
    dispatcher.addListener("ping", &listener, &Listener::plain);
    // The repeated add is ignored and the method keeps its first place. The plain "ping" skips
    // typed(), which needs a ScoreEvent, so the first dispatch gives "data" and "plain", the
    // second "plain" and "6".
    dispatcher.addListener("ping", &listener, &Listener::withData);
    dispatcher.addListener("ping", &listener, &Listener::typed);
    dispatcher.dispatch("ping", "data");
    dispatcher.removeListener("ping", &listener, &Listener::withData);
    dispatcher.dispatch(ScoreEvent(6));

    EXPECT_THAT(heard, ElementsAre("data", "plain", "plain", "6"));
}

TEST_F(Events, ListenersAddedOrRemovedDuringADispatchDoNotRunInIt) {
    Listener added(heard);
    Listener removed(heard);
    // The first dispatch neither reaches the new listener nor the one removed before its turn. In
    // the second, this callback adds the same method again, which must not make "second" appear
    // twice.
    dispatcher.addListener("ping", this, [&] {
        dispatcher.addListener("ping", &added, &Listener::withData);
        dispatcher.removeListeners(&removed);
    });
    dispatcher.addListener("ping", &removed, &Listener::plain);
    dispatcher.dispatch("ping", "first");
    dispatcher.dispatch("ping", "second");

    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Events, ANestedDispatchFinishesBeforeTheOuterOneGoesOn) {
    Listener listener(heard);
    dispatcher.addListener("ping", this, [&](const Event& event) {
        if (event.data() == "outer")
            dispatcher.dispatch("ping", "inner");
    });
    dispatcher.addListener("ping", &listener, &Listener::withData);
    dispatcher.dispatch("ping", "outer");

    EXPECT_THAT(heard, ElementsAre("inner", "outer"));
}

TEST_F(Events, AnOwnerLivesThroughItsOwnCallAndIsNeverCalledAfterwards) {
    auto owner = create<Listener>(heard);
    // The reset drops the test's own reference, so self stays valid for the next line only because
    // the dispatcher holds the owner during the call. Afterwards the owner is gone and its
    // listener no longer counts.
    dispatcher.addListener("ping", owner.get(), [&, self = owner.get()] {
        owner.reset();
        self->plain();
    });
    dispatcher.dispatch("ping");
    dispatcher.dispatch("ping");

    EXPECT_THAT(heard, ElementsAre("plain"));
    EXPECT_FALSE(dispatcher.hasListener("ping"));
}

TEST_F(Events, AListenerMayDestroyTheDispatcher) {
    auto doomed = std::make_unique<EventDispatcher>();
    Listener listener(heard);
    // The dispatcher dies while its own dispatch is still running. That dispatch must end without
    // touching it again and without calling the second listener.
    doomed->addListener("ping", this, [&] { doomed.reset(); });
    doomed->addListener("ping", &listener, &Listener::plain);
    doomed->dispatch("ping", {}, true);

    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace platform
