/*
 * Checks the life cycle of controllers in the registry: a name is bound to a type, the first
 * request creates the controller, later requests share it, and cleaning ends it. The fixture
 * registers the same counting type under two names, so a test can tell instances apart by pointer
 * and see from the counter whether clean() ran.
 */
#include "zun/controller/ControllerFactory.h"

#include "support/HostedTest.h"
#include "zun/view/base/BaseView.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Counts how often it was cleaned.
class CountingController : public IController {
public:
    void init(const Value&) override {}
    std::shared_ptr<BaseView> currentView() const override { return nullptr; }
    void clean() override { ++cleaned; }

    int cleaned = 0;
};

class Controllers : public test::HostedTest {
protected:
    Controllers() {
        registry.registerController<CountingController>("map");
        registry.registerController<CountingController>("level");
    }

    std::shared_ptr<CountingController> get(std::string_view name) {
        return registry.getControllerByID<CountingController>(name);
    }

    ControllerFactory registry;
};

TEST_F(Controllers, LiveFromTheFirstRequestUntilCleanedAndThenComeAfresh) {
    EXPECT_THAT(registry.getCurrentControllers(), IsEmpty());
    const auto map = get("map");
    EXPECT_EQ(get("map"), map);
    EXPECT_THAT(registry.getCurrentControllers(), ElementsAre(map));

    registry.cleanControllerByName("map");
    // The second call finds no live controller under the name, so clean() has run once and not
    // twice.
    registry.cleanControllerByName("map");
    EXPECT_EQ(map->cleaned, 1);
    EXPECT_THAT(registry.getCurrentControllers(), IsEmpty());
    // Unlike getControllerByID, this lookup does not create a controller for a registered name.
    EXPECT_EQ(registry.findLiveController<CountingController>("map"), nullptr);

    const auto fresh = get("map");
    // The test still holds the old controller, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(fresh, map);
    EXPECT_EQ(fresh->cleaned, 0);
}

TEST_F(Controllers, RegisteringANameAgainForgetsItsControllerWithoutCleaningIt) {
    const auto level = get("level");
    const auto map = get("map");
    EXPECT_THAT(registry.getCurrentControllers(), UnorderedElementsAre(level, map));

    registry.registerController<CountingController>("level");
    // Whoever registers a live name again must clean the old controller first if it needs
    // cleaning.
    EXPECT_EQ(level->cleaned, 0);
    EXPECT_THAT(registry.getCurrentControllers(), ElementsAre(map));
    EXPECT_NE(get("level"), level);

    // An unregistered name gives null, and cleaning it does nothing.
    EXPECT_EQ(registry.getControllerByID("hud"), nullptr);
    registry.cleanControllerByName("hud");
}

} // namespace
