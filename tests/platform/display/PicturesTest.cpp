/*
 * Checks what pictures turn into when the stage is painted: corner positions, texture coordinates
 * and batches, as well as the frames of a movie clip. Most tests build a small scene, paint it
 * into a fresh draw list and look at the quads. Two lists can be compared, which shows whether a
 * change is visible.
 */
#include "platform/core/FrameLoop.h"
#include "platform/display/DrawList.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"
#include "support/TestPictures.h"

namespace {

using namespace platform;
using test::plainTexture;

class Pictures : public test::HostedTest {
protected:
    DrawList painted() const {
        DrawList list;
        stage.paint(list);
        return list;
    }

    Stage& stage = Stage::instance();
};

TEST_F(Pictures, ATrimmedPictureOfADoubleResolutionAtlasKeepsItsSizeAndPlace) {
    // The texture has scale 2, so sizes in the document are halved: a frame of 80 by 60 becomes 40
    // by 30, and the trimmed part starts at 10, 5 and ends at 35, 17.5. Texture coordinates are
    // fractions of the full size, such as 100 / 200 = 0.5.
    const TextureAtlas atlas(Texture::fromSource(200, 100, nullptr, 2), *parseXml(R"(<TextureAtlas>
        <SubTexture name="puff_1" x="100" y="50" width="50" height="25" frameX="-20" frameY="-10" frameWidth="80" frameHeight="60"/>
        <SubTexture name="puff_0" width="8" height="8"/><SubTexture name="star" width="8" height="8"/></TextureAtlas>)"));
    const auto image = stage.add<Image>(atlas.texture("puff_1"));

    // Names are picked by prefix and sorted, since the document lists puff_1 first.
    EXPECT_THAT(atlas.names("puff"), testing::ElementsAre("puff_0", "puff_1"));
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 40, 30}));
    const auto corners = painted().quads().at(0);
    EXPECT_THAT((std::array{corners[0].x, corners[0].y, corners[0].u, corners[0].v}),
                testing::ElementsAre(10, 5, 0.5, 0.5));
    EXPECT_THAT((std::array{corners[2].x, corners[2].y, corners[2].u, corners[2].v}),
                testing::ElementsAre(35, 17.5, 0.75, 0.75));
}

TEST_F(Pictures, TheDrawListChangesOnlyWithWhatCanBeSeen) {
    const auto shown = stage.add<Image>(plainTexture(4, 4));
    const DrawList before = painted();

    stage.add<Quad>(10, 10)->setAlpha(0);
    // Ten wide and placed at -10, it ends exactly at the stage's left edge and so adds nothing.
    stage.add<Quad>(10, 10)->setX(-10);
    stage.add<Image>(nullptr);
    EXPECT_TRUE(painted() == before);

    // Same size and place, so only the texture can make the lists differ.
    shown->setTexture(plainTexture(4, 4, BLACK));
    EXPECT_FALSE(painted() == before);
}

TEST_F(Pictures, ABackgroundGetsABatchOfItsOwnAndTheSmallPicturesOnItShareOne) {
    stage.add<Image>(plainTexture(1, 1))->setSize(768, 1024);
    const std::array textures{plainTexture(30, 30), plainTexture(30, 30)};
    // The two textures alternate, so drawing them in order with one texture per batch would take
    // 40 batches.
    for (std::size_t index = 0; index < 40; ++index)
        stage.add<Image>(textures.at(index % 2));

    const DrawList list = painted();

    ASSERT_EQ(list.batches().size(), 2U);
    EXPECT_EQ(list.batches().back().quadCount, 40U);
}

TEST_F(Pictures, AClipShowsItsFirstFrameUntilAClockRunsItAndReportsEachPass) {
    const std::vector frames{plainTexture(1, 1), plainTexture(1, 1), plainTexture(1, 1)};
    const auto clip = stage.add<MovieClip>(frames, 10);
    const test::EventLog log(*clip, {Event::COMPLETE});
    host.advance(0.1);
    EXPECT_EQ(clip->texture(), frames[0]);

    rootClock().add(clip);
    // Four frames pass at 10 a second: 1, 2, back to 0 and on to 1. The wrap reports one
    // completion.
    host.advance(0.4);
    EXPECT_EQ(clip->texture(), frames[1]);
    EXPECT_EQ(log.count(Event::COMPLETE), 1);

    // Without looping, the clip runs on to its last frame, reports once more and stays there,
    // however much time is left.
    clip->setLoop(false);
    host.advance(1);
    EXPECT_EQ(clip->texture(), frames[2]);
    EXPECT_EQ(log.count(Event::COMPLETE), 2);
    EXPECT_FALSE(clip->isPlaying());
}

} // namespace
