/*
 * Plays sounds through SDL's dummy driver, which needs no sound hardware, and checks how long each
 * voice lives. A voice is owned by the caller, and dropping it must affect no other voice, even
 * one on the same channel or with the same sound.
 */
#include "host/desktop/Mixer.h"

#include "host/common/FolderPackage.h"
#include "support/Known.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace platform;
using namespace std::string_literals;

/// A tenth of a second of silence: a WAV file with 800 samples of one byte at 8 kHz.
SoundPtr shortSound() {
    // The s suffix keeps the header's zero bytes, at which a plain C string would end. Silence in
    // unsigned 8-bit samples is the middle value 0x80, not zero.
    return create<Sound>("short", "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
                                  "data\x20\x03\0\0"s +
                                      std::string(800, '\x80'));
}

std::shared_ptr<host::Mixer> openOn(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return host::Mixer::open();
}

// Waits at most about ten seconds, so a voice that never ends fails the test instead of hanging
// it.
bool endsSoon(const AudioOutput::Voice& voice) {
    for (int waits = 0; waits < 1000 && voice.isPlaying(); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !voice.isPlaying();
}

TEST(Mixer, IsAbsentWithoutASoundDevice) {
    EXPECT_EQ(openOn("none at all"), nullptr);
}

TEST(Mixer, AnEndedVoiceLeavesTheNextOneOnItsChannelAlone) {
    const auto mixer = openOn("dummy");
    // Starting 50 milliseconds into a sound of 100 leaves half of it to play.
    auto once = mixer->play(shortSound(), {.startMilliseconds = 50});
    ASSERT_TRUE(once && endsSoon(*once));

    const auto looping = mixer->play(shortSound(), {.plays = Playback::FOREVER});
    EXPECT_FALSE(once->isPlaying());
    // The old voice is dropped after its sound has ended, which must not stop the one that plays
    // now.
    once.reset();
    // This is more than twice the sound's length, so a voice that did not loop would be over by
    // now.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(looping->isPlaying());
}

TEST(Mixer, TheMusicPlaysOnBesideASecondCopyThatStops) {
    const auto mixer = openOn("dummy");
    const auto music = create<Sound>("music", test::fileOf(host::FolderPackage(), "assets/common/sounds/musicBg.mp3"));
    const auto first = mixer->play(music, {.plays = Playback::FOREVER});
    auto second = mixer->play(music, {});
    ASSERT_TRUE(first && second);

    // This copy is dropped at once, while the first still plays the same Sound object.
    second.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(first->isPlaying());
    EXPECT_GT(first->positionMilliseconds(), 0);
}

TEST(Mixer, GivesNoVoiceForABrokenSoundOrAStartPastTheEnd) {
    const auto mixer = openOn("dummy");
    EXPECT_EQ(mixer->play(create<Sound>("broken", "no sound"), {}), nullptr);
    // The start lies far beyond the sound's 100 milliseconds.
    EXPECT_EQ(mixer->play(shortSound(), {.startMilliseconds = 5000}), nullptr);
}

} // namespace
