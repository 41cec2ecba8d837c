/*
 * Sends gameplay events to SoundProxy and compares the names that reach the host's audio with what
 * the sound tables of two seated players call for. Some kinds also have sounds of the level's own,
 * and one without a sound is written to the log. The players' lines depend on the clock as well,
 * so the tests advance the host between calls to get past the quiet time or to let a delayed
 * answer through.
 */
#include "minigames/SoundProxy.h"

#include "support/DuelTest.h"
#include "support/Known.h"
#include "utils/sounds/SoundManager.h"

using namespace minigames;
using namespace platform;
using testing::ElementsAre;

namespace test {
namespace {

// Shows the shapes an entry can take: one name, a list, or a map keyed by a detail of the event,
// where a key may be exact (3), a bound (>=4) or a catch-all (any).
Value heroTable() {
    return test::json(R"({"dealDamage": "grunt", "hpLow": ["groan"], "chain": {"3": "three", ">=4": ["many"]},
                          "oppening": {"any": "hello"}, "end": {"victory": "hooray"}})");
}

class GameplaySounds : public DuelTest {
protected:
    void SetUp() override {
        seatTwo(heroTable(), test::json(R"({"oppening": {"hero": "greetings"}, "hpLow": "ouch"})"));
        for (const char* name : {"grunt", "groan", "three", "many", "hello", "hooray", "greetings", "ouch",
                                 "DamageDeal", "FireManaEffect", "whoosh"})
            utils::SoundManager::instance().defineSound(name, [name] { return create<Sound>(name, ""); });
        // Leaves heard() with nothing but what the test itself sets off.
        host().audio().clear();
    }

    void play(std::string_view kind, const Value& parameter = {}) {
        minigame().soundProxy().playSound(kind, parameter);
    }
    std::vector<std::string> heard() { return host().audio().played(); }
};

TEST_F(GameplaySounds, KindsGoToTheLevelsSetOrTheSoundManagerOrTheLog) {
    play(SoundProxy::ALL_DESTROY);
    play(SoundProxy::DESTROY_TYPE, "red");
    EXPECT_THAT(heard(), ElementsAre("bombExplosion_01", "row_column_destroy_01", "clown_use_01"));

    host().audio().clear();
    // Five calls give four sounds, the last being the hero's own dealDamage line. Staying silent
    // here is not the same as having no sound, so nothing is logged.
    play(SoundProxy::ELEMENTAL_SOUND, "swords");
    play(SoundProxy::ELEMENTAL_SOUND, "red");
    play(SoundProxy::CAST_SPELL, "whoosh");
    play(SoundProxy::REMOVE_SPELL);
    play(SoundProxy::DEAL_DAMAGE);
    EXPECT_THAT(heard(), ElementsAre("FireManaEffect", "whoosh", "DamageDeal", "grunt"));
    EXPECT_FALSE(host().system().traced("No sound for"));

    play(SoundProxy::HEAL);
    EXPECT_TRUE(host().system().traced("No sound for: HEAL"));
}

TEST_F(GameplaySounds, EachPlayerKeepsQuietForFiveSecondsExceptInVictory) {
    play(SoundProxy::CHAIN, 3);
    host().advance(3);
    // At 3 seconds the hero is still quiet and the >=4 line is lost, not postponed. The rival's
    // quiet time is separate, so ouch is heard.
    play(SoundProxy::CHAIN, 4);
    play(SoundProxy::HP_BELOW, "rival");
    EXPECT_THAT(heard(), ElementsAre("three", "ouch"));

    host().advance(3);
    play(SoundProxy::CHAIN, 4);
    // The victory line comes through although many has only just been played.
    play(SoundProxy::END, false);
    host().advance(2.1);
    EXPECT_THAT(heard(), ElementsAre("three", "ouch", "many", "hooray"));
}

TEST_F(GameplaySounds, TheEnemyAnswersTheGreetingUnlessTheLevelHasBeenLeft) {
    // The hero finds no entry for the rival and falls back on any; the rival has one for hero. The
    // 8 seconds also outlast the quiet time, so hello can be played again below.
    play(SoundProxy::OPPENING, "rival|hero");
    host().advance(8);
    EXPECT_THAT(heard(), ElementsAre("hello", "greetings"));

    host().audio().clear();
    play(SoundProxy::OPPENING, "rival|hero");
    level->leave();
    host().advance(3);
    EXPECT_EQ(host().audio().timesPlayed("hello"), 1);
    EXPECT_EQ(host().audio().timesPlayed("greetings"), 0);
}

TEST(SoundTables, ListEveryName) {
    // Names come out flat and in table order, whether they stood alone, in a list or in a nested
    // map.
    EXPECT_THAT(SoundProxy::parseSoundData(heroTable()),
                ElementsAre("grunt", "groan", "three", "many", "hello", "hooray"));
}

} // namespace
} // namespace test
