/*
 * Looks for assets that the game asks for and does not have. Loading code notes such misses in
 * MissingAssets; one test walks through the chapters of the gallery's tour and expects that record
 * to be empty, and another provokes misses on purpose to prove that they get noted. Fonts need a
 * separate look, because a text in an unknown font is still drawn: noteMissingFonts goes through
 * the text fields on display and adds what it finds to the same record.
 */
#include "gallery/Tour.h"
#include "platform/core/MissingAssets.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/GameTest.h"
#include "zun/config/Language.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/LanguageManager.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

/// A text in an unknown font would be drawn in the fallback font.
void noteMissingFonts(host::HeadlessHost& host) {
    const host::Driver player(host);
    // Fields without text are passed over, since their font draws nothing.
    for (const auto& field : player.all<TextField>())
        if (!field->text().empty() && !BitmapFont::find(field->fontName()))
            MissingAssets::note("font", field->fontName());
}

class AssetsOfTheTour : public testing::TestWithParam<gallery::Chapter> {};

// The duel's sounds, which go to utils::SoundManager, have no files and are not counted.
TEST_P(AssetsOfTheTour, AllExist) {
    // The visit calls back with the host during the walk, while the fields to be examined are on
    // display.
    gallery::Visit visit({768, 1024}, [](std::string_view, host::HeadlessHost& host) { noteMissingFonts(host); });
    GetParam().walk(visit);

    EXPECT_THAT(MissingAssets::all(), IsEmpty());
}

// The chapter's name becomes part of the test's name, so it has to be unique and made of
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(, AssetsOfTheTour, testing::ValuesIn(gallery::wholeTour()),
                         [](const auto& chapter) { return std::string(chapter.param.name); });

using Assets = GameTest;

TEST_F(Assets, TheTextsThatOnlyTheSocialNetworkShowsExist) {
    using namespace Language;
    launchToTitle();

    // The tour does not reach these texts, so they are looked up directly, and a failure prints
    // the key.
    for (const auto key : {SHARE_TITLE, SHARE_MESSAGE, SHARE_TXT, FB_GIFT_TITLE, FB_GIFT_MESSAGE, FB_ASK_TITLE,
                           FB_ASK_MESSAGE, FB_INVITE_MESSAGE})
        EXPECT_TRUE(LanguageManager::byKey(key, {}, /*silent=*/true)) << key;
}

TEST_F(Assets, EveryKindOfMissIsNoted) {
    // The sound file is hidden before the game starts, so that its loading meets the gap.
    launchToTitle([](host::HeadlessHost& device) { device.package().hide("assets/common/sounds/levelFail_01.mp3"); });
    const auto& assets = GlobalAssetManager::instance();

    assets.getTexture("googly");
    assets.getTextures("googly");
    assets.getJson("googly");
    GameSounds::effects(SceneNames::COMMON).play("googly");
    LanguageManager::byKey("googly");
    // The field must be on the stage and hold some text before noteMissingFonts is called, or the
    // font would be passed over.
    Stage::instance().add<TextField>(100, 40, "Out!", "googly");
    noteMissingFonts(host());

    // The entries are sorted by kind and name, not by the order of the calls. The two texture
    // calls are noted apart, as "clip" and "texture".
    EXPECT_THAT(MissingAssets::all(), ElementsAre("clip googly", "document googly", "font googly", "sound googly",
                                                  "sound levelFail_01", "text googly", "texture googly"));
}

} // namespace
} // namespace test
