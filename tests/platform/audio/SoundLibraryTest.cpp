/*
 * Checks how a mute spreads between sound groups and what happens to a loop that starts while
 * muted. Both tests work on the "sounds" group of the library singleton and read the outcome from
 * the host's audio, not from the groups.
 */
#include "platform/audio/SoundLibrary.h"

#include "support/HostedTest.h"

namespace platform {
namespace {

struct SoundGroups : test::HostedTest {
    SoundGroup& sounds = SoundLibrary::instance().group("sounds");

    static void add(SoundGroup& group, const std::string& name) { group.addSound(name, create<Sound>(name, "")); }
};

TEST_F(SoundGroups, AMuteHoldsForLaterSoundsAndForGroupsOfTheSameId) {
    sounds.group("common").setMuteId("effects");
    sounds.group("common").setMuted(true);
    SoundGroup& level = sounds.group("level");
    level.setMuteId("effects");
    add(level, "hit");
    level.play("hit");
    EXPECT_TRUE(host.audio().played().empty());

    sounds.group("common").setMuted(false);
    level.play("hit");
    // The name was not registered, so it leaves no entry; the hit swallowed by the mute is not
    // played late either.
    level.play("unknown");
    EXPECT_THAT(host.audio().played(), testing::ElementsAre("hit"));
}

TEST_F(SoundGroups, ALoopStartedUnderAMutedParentComesBackWithTheSound) {
    sounds.setMuted(true);
    add(sounds.group("music"), "tune");
    sounds.group("music").playLoop("tune");
    host.advance(5);
    EXPECT_FALSE(host.audio().isAudible("tune"));
    sounds.setMuted(false);
    EXPECT_TRUE(host.audio().isAudible("tune"));
}

} // namespace
} // namespace platform
