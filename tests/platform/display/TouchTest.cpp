/*
 * Sends touches to the stage and checks which objects hear them and in what order. The fixture
 * stacks two equal quads, the upper one inside a group, and each object writes its name into one
 * list when touched. As events bubble, the first name is the object that was hit and the others
 * are its ancestors.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/HostedTest.h"

namespace {

using namespace platform;
using enum TouchPhase;
using testing::ElementsAre;

class Touches : public test::HostedTest {
protected:
    Touches() {
        listen(stage, "stage");
        listen(*below, "below");
        listen(*group, "group");
        listen(*above, "above");
    }

    void listen(DisplayObject& object, std::string_view name) {
        // The name is only a view and is kept by the listener, so it must outlive the object;
        // string literals do.
        object.addListener(TouchEvent::TOUCH, this, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string_view> touch(TouchPhase phase, Point position = {50, 50}) {
        stage.touch(phase, position);
        // Hands out the names and empties the list, so each call reports its own touch alone.
        return std::exchange(heard, {});
    }

    Stage& stage = Stage::instance();
    std::shared_ptr<Quad> below = stage.add<Quad>(100, 100);
    SpritePtr group = stage.add<Sprite>();
    std::shared_ptr<Quad> above = group->add<Quad>(100, 100);
    std::vector<std::string_view> heard;
};

TEST_F(Touches, BubbleAndStayWithTheObjectOnWhichTheyBegan) {
    EXPECT_THAT(touch(Moved), ElementsAre());
    EXPECT_THAT(touch(Began), ElementsAre("above", "group", "stage"));
    // The position is off both quads, but the touch belongs to the object on which it began until
    // it ends. A new one at the same place finds just the stage.
    EXPECT_THAT(touch(Moved, {500, 500}), ElementsAre("above", "group", "stage"));
    EXPECT_THAT(touch(Ended, {500, 500}), ElementsAre("above", "group", "stage"));
    EXPECT_THAT(touch(Moved), ElementsAre());
    EXPECT_THAT(touch(Began, {500, 500}), ElementsAre("stage"));
}

TEST_F(Touches, HitTransparentObjectsButNotHiddenUntouchableClippedOrFlatOnes) {
    const std::vector<std::pair<std::function<void(Sprite&)>, std::string_view>> cases{
        {[](Sprite& cover) { cover.setAlpha(0); }, "cover"},
        {[](Sprite& cover) { cover.flatten(); }, "cover"},
        {[](Sprite& cover) { cover.setVisible(false); }, "above"},
        {[](Sprite& cover) { cover.setTouchable(false); }, "above"},
        {[](Sprite& cover) {
             // The touch at x = 50 lies on the right edge of this clip, which already counts as
             // outside.
             cover.setClipRect(Rect{0, 0, 50, 100});
         },
         "above"},
        {[](Sprite& cover) { cover.setScale(0); }, "above"},
    };
    for (const auto& [change, receiver] : cases) {
        const auto cover = stage.add<Sprite>();
        listen(*cover->add<Quad>(100, 100), "cover");
        change(*cover);
        // No touch is ended between the cases, so every Began has to choose its target anew.
        EXPECT_EQ(touch(Began).at(0), receiver);
        cover->removeFromParent();
    }
}

TEST_F(Touches, GoOnToTheStageWhenAListenerDestroysItsOwnScene) {
    const std::weak_ptr<Quad> touched = above;
    // The fixture gives up its own pointers here, so the touched quad and its group can go. The
    // event must still travel on to the stage, and the later Ended must not look for the destroyed
    // target.
    above->addListener(TouchEvent::TOUCH, this, [this] {
        above = nullptr;
        std::exchange(group, nullptr)->removeFromParent(true);
    });

    touch(Began);
    host.step();

    EXPECT_TRUE(touched.expired());
    EXPECT_THAT(touch(Ended), ElementsAre("stage"));
}

} // namespace
