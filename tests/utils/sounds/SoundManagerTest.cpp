/*
 * Drives the sound manager on a host whose clock is moved by hand, and checks both what can be
 * heard and which events are sent. Requests name a sound by name, id or group, with "*" for all.
 * The times rest on a bell that lasts one second. Several tests show that the manager's list and
 * the sounds that are playing are separate: a sound can leave the first and go on in the second.
 */
#include "utils/sounds/SoundManager.h"

#include "platform/services/UrlLoader.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"

using namespace platform;
using namespace utils;
using testing::ElementsAre;

namespace {

class Sounds : public test::HostedTest {
protected:
    Sounds() {
        manager.defineSound("bell", [] { return create<Sound>("bell", ""); });
    }

    // Declared before `events`, which is constructed from it.
    SoundManager& manager = SoundManager::instance();
    test::EventLog events{manager,
                          {SoundManager::SOUND_PLAY, SoundManager::SOUND_PAUSE, SoundManager::SOUND_RESUME,
                           SoundManager::SOUND_STOP, SoundManager::SOUND_COMPLETE}};
};

TEST_F(Sounds, APlayingSoundStartsAgainOnlyAsADuplicate) {
    EXPECT_FALSE(manager.playSound({.name = "undefined"}));
    const auto first = manager.playSound({.name = "bell", .group = "fx"});
    // Without `duplicate` the request returns the sound that is already playing and does not start
    // it again.
    EXPECT_EQ(manager.playSound({.name = "bell"}), first);
    EXPECT_EQ(host.audio().timesPlayed("bell"), 1);

    const auto second = manager.playSound({.name = "bell", .duplicate = true});
    EXPECT_EQ(host.audio().timesPlayed("bell"), 2);
    // The duplicate takes over the group "fx", which its own request did not name, and the first
    // sound is no longer listed there. Ids go on counting, so it gets 2.
    EXPECT_THAT(manager.getSoundsByGroup("fx"), ElementsAre(second));
    EXPECT_EQ(second->id(), 2);

    host.advance(1.1);
    // Both bells have run out by now, but only one completion is reported.
    EXPECT_EQ(events.count(SoundManager::SOUND_COMPLETE), 1);
}

TEST_F(Sounds, ADelayedRequestPlaysLater) {
    // The delay is in milliseconds, whereas advance() takes seconds. No sound is returned yet, and
    // the bell starts between 0.45 and 0.55 seconds.
    EXPECT_FALSE(manager.playSound({.name = "bell", .delay = 500}));
    host.advance(0.45);
    EXPECT_FALSE(host.audio().isAudible("bell"));
    host.advance(0.1);
    EXPECT_TRUE(host.audio().isAudible("bell"));
}

TEST_F(Sounds, AMutedGroupSilencesLaterSoundsAndKeepsTheirVolume) {
    manager.toggleFxMute();
    // The sound is created and runs, only unheard. Its own volume of 0.4 is kept apart from the
    // mute, so it is back once the group is switched on.
    const auto sound = manager.playSound({.name = "bell", .group = "fx", .transform = {0.4}});
    EXPECT_FALSE(host.audio().isAudible("bell"));

    manager.toggleFxMute();
    EXPECT_TRUE(host.audio().isAudible("bell"));
    EXPECT_EQ(sound->volume(), 0.4);
}

TEST_F(Sounds, AResumedLoopFinishesItsPassAndThenPlaysTheOthers) {
    manager.playSound({.name = "bell", .loops = 3});
    host.advance(0.5);
    manager.pauseSound({.name = "*"});
    host.advance(5);
    manager.resumeSound({.id = 1});
    // Half of the first pass and two more are left, 0.5 + 1 + 1 = 2.5 seconds. The bell is still
    // heard after 2.4 and done after 2.6. The 5 seconds of the pause do not count.
    host.advance(2.4);
    EXPECT_TRUE(host.audio().isAudible("bell"));
    host.advance(0.2);

    // Resuming sends its own "sound_play" before "sound_resume". The third one starts the two
    // remaining passes, which run as one.
    EXPECT_THAT(events.types(),
                ElementsAre("sound_play", "sound_pause", "sound_play", "sound_resume", "sound_play", "sound_complete"));
}

TEST_F(Sounds, StoppingWithAFadeLetsTheSoundDieAway) {
    // Ten passes last far longer than the fade, so the sound cannot end by itself.
    const auto sound = manager.playSound({.name = "bell", .loops = 10});
    manager.stopSound({.name = "bell", .fade = SoundFade(2)});
    host.advance(1);
    // Halfway through the fade of two seconds the volume is half of 1, and the sound still counts
    // as playing. It stops only when the fade is over.
    EXPECT_NEAR(sound->volume(), 0.5, 0.02);
    EXPECT_EQ(sound->state(), SoundObject::STATE_PLAY);
    host.advance(1.1);
    EXPECT_EQ(sound->state(), SoundObject::STATE_STOP);
}

TEST_F(Sounds, ASoundFromAnAddressPlaysWhenItArrives) {
    struct HeldLoader : UrlLoader {
        // Keeps the answers instead of giving them, so the test decides when each download ends.
        void load(UrlRequest, Answer answer) override { answers.push_back(std::move(answer)); }
        std::vector<Answer> answers;
    };
    const auto loader = std::make_shared<HeldLoader>();
    // Installed before the first request, so that both downloads end up in `answers`, in the order
    // of the calls.
    Singletons::install<UrlLoader>(loader);
    manager.playSound({.name = "far", .url = "https://sounds.example/far.mp3"});
    manager.playSound({.name = "lost", .url = "https://sounds.example/lost.mp3"});
    host.advance(1);

    loader->answers.at(0)("bytes");
    // An empty answer is a failed download: nothing plays, but the manager still knows the sound.
    loader->answers.at(1)(std::nullopt);
    EXPECT_THAT(host.audio().played(), ElementsAre("far"));
    EXPECT_TRUE(manager.checkSound("lost"));
}

TEST_F(Sounds, ForgottenSoundsPlayOnUnheardAndRefreshKeepsTheFirstOfEachName) {
    const auto first = manager.playSound({.name = "bell"});
    const auto second = manager.addSound({.name = "bell"});
    const auto horn = manager.addSound({.name = "horn", .soundClass = [] { return create<Sound>("horn", ""); }});
    // Of the two bells only the first stays, and the second can no longer be found by its id.
    manager.refresh();
    EXPECT_THAT(manager.getSoundsByName("*"), ElementsAre(first, horn));
    EXPECT_FALSE(manager.getSoundByID(second->id()));

    EXPECT_TRUE(manager.removeSoundByName("bell"));
    // Already removed by its name, so there is nothing left to remove.
    EXPECT_FALSE(manager.removeSoundByID(first->id()));
    EXPECT_EQ(manager.countSounds("bell"), 0);
    host.advance(0.5);
    // Removal does not stop the sound. It plays to its end, but no completion is sent for it.
    EXPECT_TRUE(host.audio().isAudible("bell"));
    host.advance(0.6);
    EXPECT_EQ(events.count(SoundManager::SOUND_COMPLETE), 0);
}

TEST_F(Sounds, AMuteByIdReachesOneSoundAndAMuteOfEverySoundReachesLaterOnesToo) {
    const auto bell = manager.playSound({.name = "bell", .group = "fx"});
    const auto horn =
        manager.playSound({.name = "horn", .group = "fx", .soundClass = [] { return create<Sound>("horn", ""); }});
    // Reaches the horn alone. The group is not marked, so the bell in the same group goes on.
    manager.mute({.id = horn->id()});
    EXPECT_TRUE(host.audio().isAudible("bell"));
    EXPECT_FALSE(host.audio().isAudible("horn"));
    EXPECT_FALSE(manager.isMute("fx"));

    manager.mute({.name = "*"});
    EXPECT_FALSE(host.audio().isAudible("bell"));
    // The mute is kept under "*" and not sound by sound, which is why the duplicate below is muted
    // from the start.
    EXPECT_THAT(manager.muteArray().entries(), ElementsAre(Value::Entry("*", true)));
    EXPECT_TRUE(manager.playSound({.name = "bell", .duplicate = true})->mute());
}

TEST_F(Sounds, TheMiddleOfThreeIsPickedHalfTheTime) {
    for (const std::string name : {"first", "middle", "last"})
        manager.addSound({.name = name, .group = "crowd", .soundClass = [] { return create<Sound>("crowd", ""); }});
    std::map<std::string, int> picks;
    // The odds are 1/4, 1/2 and 1/4, as when a number between 0 and 2 is rounded: each end gets
    // half the span of the middle. The margins are over four standard deviations.
    for (int pick = 0; pick < 4000; ++pick)
        ++picks[manager.getRandomSoundFromGroup("crowd")->soundName];

    EXPECT_NEAR(picks["first"], 1000, 120);
    EXPECT_NEAR(picks["middle"], 2000, 150);
    EXPECT_NEAR(picks["last"], 1000, 120);
    // A group without sounds gives nothing back.
    EXPECT_FALSE(manager.getRandomSoundFromGroup("empty"));
}

TEST(SoundMutes, OutlastARestartOnlyWithTheStoreSwitchOn) {
    for (const bool stored : {false, true}) {
        // Outlives the two hosts made from it, so the second one is a restart on the same
        // installation. Each value of `stored` begins with a fresh one.
        const host::HeadlessOptions installation;
        for (const bool restarted : {false, true}) {
            const host::HeadlessHost host(installation);
            SoundManager::setSaveMuteToCookies(stored);
            // Read before the toggle below, so the first start finds no mute. The second finds the
            // one that the first left, if it was stored.
            EXPECT_EQ(SoundManager::instance().isMute("music"), stored && restarted);
            SoundManager::instance().toggleMusicMute();
        }
    }
}

} // namespace
