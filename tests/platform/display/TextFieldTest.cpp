/*
 * Checks how text fields wrap, align, shrink and choose their font, by measuring the bounds of the
 * laid out text. The block fonts make this simple arithmetic: a glyph is as wide and as high as
 * the font size. Each font knows only the characters it was registered with, so a missing glyph
 * shows up in the width.
 */
#include "platform/display/TextField.h"
#include "platform/display/BitmapFont.h"
#include "support/HostedTest.h"
#include "support/TestPictures.h"

namespace {

using namespace platform;

class Text : public test::HostedTest {
protected:
    Text() {
        test::registerBlockFont("blocks", "abc ?");
        test::registerBlockFont(BitmapFont::FALLBACK, "az");
    }
};

TEST_F(Text, WrapsAtSpacesAndLineEndsAndInsideAWordOnlyWhenItMust) {
    struct Case {
        std::string_view text;
        double width;
        double height;
    };
    // At size 10 a line holds five glyphs. Spaces at a break or at the end add no width, "\r\n" is
    // one line end but "\r\r" is two, and a character the font lacks, or a broken byte, still
    // takes one glyph.
    const std::vector<Case> cases{
        {"", 0, 0},          {"aa bb", 50, 10},  {"aa bbb", 30, 20}, {"aaaaa   b", 50, 20},
        {"a\rb\nc", 10, 30}, {"a\r\nb", 10, 20}, {"a\r\rb", 10, 30}, {"aaaaaaa", 50, 20},
        {"aa ", 20, 10},     {"a€b", 30, 10},    {"a\xe2z", 30, 10},
    };
    for (const auto& [text, width, height] : cases) {
        const Rect bounds = create<TextField>(50, 100, text, "blocks", 10)->textBounds();
        EXPECT_DOUBLE_EQ(bounds.width, width) << text;
        EXPECT_DOUBLE_EQ(bounds.height, height) << text;
    }
}

TEST_F(Text, AlignsInABoxThatItsSizeSetsWithoutScaling) {
    const auto field = create<TextField>(10, 10, "ab", "blocks", 20);
    // The box grows, not the glyphs. Two letters of 20 leave 60 by 40 free, and half of each is
    // the offset 30, 20.
    field->setSize(100, 60);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->textBounds(), (Rect{30, 20, 40, 20}));

    field->setHAlign(HAlign::Right);
    field->setVAlign(VAlign::Top);
    EXPECT_EQ(field->textBounds(), (Rect{60, 0, 40, 20}));
}

TEST_F(Text, ShrinksUntilItFitsWithEveryWordWhole) {
    // Ten letters fit a width of 50 only at size 5, since shrinking must not split the word.
    // Shorter text goes back to the full size.
    const auto field = create<TextField>(50, 100, "aaaaaaaaaa", "blocks", 20);
    field->setAutoScale(true);
    EXPECT_EQ(field->textBounds().height, 5);

    field->setText("a");
    EXPECT_EQ(field->textBounds().height, 20);

    field->setHeight(12);
    EXPECT_EQ(field->textBounds().height, 12);
}

TEST_F(Text, UsesTheFallbackUntilItsFontArrivesAndKeepsThatFontAfterItsUnloading) {
    const auto field = create<TextField>(100, 10, "abz", "late", 10);
    EXPECT_EQ(field->textBounds().width, 20);

    // The waiting field is laid out anew by itself. All three letters now count, although this
    // font has no z.
    test::registerBlockFont("late", "ab");
    EXPECT_EQ(field->textBounds().width, 30);

    BitmapFont::unregisterFont("late");
    // A new layout after the unloading still finds the b, which the fallback lacks, so the field
    // has kept its font.
    field->setText("bbbb");
    EXPECT_EQ(field->textBounds().width, 40);
}

} // namespace
