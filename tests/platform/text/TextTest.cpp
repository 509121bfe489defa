/*
 * Checks text from markup to the finished read-out: which tags are taken, how lines wrap and
 * shrink in a box, how fast letters appear, and how terms follow the language. MakeText loads one
 * StyledText and lets its events append S, C and U to a string, so that a test can compare the
 * order of read start, read end and undrawing at one glance.
 */
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/geometry/Palette.h"
#include "platform/text/Localization.h"
#include "platform/text/Markup.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public WorldTest {
protected:
    StyledText& MakeText(std::string_view fields) {
        Load(fmt::format("[{{name: Text, StyledText: {{{}}}}}]", fields));
        StyledText& text = Named<StyledText>("Text");
        text.onReadStart.Add(text, [this] { events += 'S'; });
        text.onReadComplete.Add(text, [this] { events += 'C'; });
        text.onUndrawn.Add(text, [this] { events += 'U'; });
        return text;
    }

    std::string events;
};

TEST_F(TextTest, TagsAreReadInAnyCaseAndAnythingElseIsShown) {
    StyledText& text = MakeText("");
    // Closing tags with nothing to close vanish, while an unknown or unfinished tag stays as text.
    // A stray byte, or a sequence cut off after two of its three bytes, becomes one replacement
    // character.
    const std::pair<const char*, const char*> cases[] = {
        {"<W=WANDER><Color=Red>¡AÑO!</C> ok", "¡AÑO! ok"},      {"<v=><size=0.66>a</size></w></w>b", "ab"},
        {"I <3 <you> and 1 < 2 <c", "I <3 <you> and 1 < 2 <c"}, {"<></>", "<></>"},
        {"bad \xC3 byte\xE2\x80", "bad \uFFFD byte\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) {
        text.SetText(markup);
        EXPECT_EQ(text.PlainText(), plain);
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre());
    EXPECT_EQ(Utf8::ToUpper("¿qué año? 5÷2"), "¿QUÉ AÑO? 5÷2");

    std::vector<Letter> letters;
    // </c> ends the inner colour alone, so c is red again. The size is not closed, so d still has
    // scale 2. The missing model adds no letter, and its two uses give one warning.
    ParseMarkup("<c=red><w>a<c=blue><s=2>b</c>c</w></c>d<quad=no_such_model><quad=no_such_model>", letters);
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[1].color, Palette::Find("blue"));
    EXPECT_EQ(letters[2].color, Palette::Find("red"));
    EXPECT_TRUE(letters[2].wave && !letters[3].wave && !letters[3].color && letters[3].scale == 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no_such_model")));
}

TEST_F(TextTest, ATextWrapsAndThenShrinksToStayInItsBox) {
    StyledText& text = MakeText("text: the quick brown raccoon, anchor: TopLeft, width: 6");
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_EQ(text.FitScale(), 1);
    EXPECT_FLOAT_EQ(text.LocalRect().x, 0);
    // Three lines of 1.25 each, hanging down from the anchor at 0.
    EXPECT_FLOAT_EQ(text.LocalRect().y, -3.75f);

    text.height = 2;
    text.anchor = TextAnchor::Center;
    for (const char* words : {"the quick brown raccoon", "Donaudampfschifffahrt", "a\nb\n\nc"}) {
        text.SetText(words);
        const Rect box = text.LocalRect();
        // The tighter side must fill the box to more than 97 percent: the text shrinks as far as
        // needed and hardly further, even a long word without a break.
        EXPECT_THAT(std::max(box.width / 6, box.height / 2), testing::AllOf(testing::Le(1), testing::Gt(0.97f)));
        EXPECT_LT(Length(box.Center()), 1e-4f);
    }
    EXPECT_EQ(text.LineCount(), 4);
}

// A name a little too long for its board shrinks rather than breaking, and a long one breaks rather than shrinking out
// of reach; only a box too low for that many lines shrinks it past the limit.
TEST_F(TextTest, ATextMayShrinkALittleToKeepToFewerLinesBeforeItWraps) {
    StyledText& text = MakeText("width: 6");
    struct Case {
        const char* words; // at size 1, on one line: "a fox in socks" is 6.5 long, the meadow 11.1
        float shrinkBeforeWrap, height;
        int lines;
        float smallest, largest;
    };
    // At 6.5 long the fox fits by shrinking to 6 / 6.5 = 0.92, above the limit of 0.8; with a
    // limit of 1 it wraps. The meadow would need 6 / 11.1 = 0.54 and wraps instead. Height 0 sets
    // no limit; 1.8 for two lines of 1.25 gives 0.72, as does 0.9 for one.
    const Case cases[] = {
        {"a fox", 0.8f, 0, 1, 1, 1},
        {"a fox in socks", 0.8f, 0, 1, 0.92f, 0.93f},
        {"a fox in socks", 1, 0, 2, 1, 1},
        {"El prado de los conejos", 0.8f, 0, 2, 1, 1},
        {"El prado de los conejos", 0.8f, 1.8f, 2, 0.71f, 0.72f},
        {"a fox in socks", 0.8f, 0.9f, 1, 0.71f, 0.72f},
    };
    for (const Case& c : cases) {
        text.shrinkBeforeWrap = c.shrinkBeforeWrap;
        text.height = c.height;
        text.SetText(c.words);
        SCOPED_TRACE(fmt::format("{} at {} in {}", c.words, c.shrinkBeforeWrap, c.height));
        EXPECT_EQ(text.LineCount(), c.lines);
        EXPECT_THAT(text.FitScale(), testing::AllOf(testing::Ge(c.smallest), testing::Le(c.largest)));
        EXPECT_LE(text.LocalRect().width, 6);
    }
}

TEST_F(TextTest, AReadOutRunsHurriesAndIsUndrawnWithItsEvents) {
    StyledText& text = MakeText("readDelay: 0.1");
    // A read-out must go on in a pause, so the whole test runs at scale 0.
    Time::SetScale(0);
    text.SetText("<w>abcdefghijklmnopqrst");
    EXPECT_EQ(events, "S");
    RunFor(0.55f);
    // One letter at once and one more per 0.1 seconds: 1 + 5 = 6.
    EXPECT_EQ(text.VisibleCount(), 6);
    text.SpeedRead();
    RunFor(0.2f);
    EXPECT_EQ(events, "SC");

    text.Undraw();
    RunFor(0.1f);
    EXPECT_TRUE(text.IsUndrawing());
    RunFor(0.2f);
    EXPECT_EQ(text.VisibleCount(), 0);
    EXPECT_EQ(events, "SCU");

    text.Rebuild();
    RunFor(0.25f);
    EXPECT_EQ(text.VisibleCount(), 3) << "the hurry must not carry over";
    text.readDelay = 0;
    RunFrames();
    EXPECT_EQ(events, "SCUSC");
}

TEST_F(TextTest, AVoiceSetsThePaceAndSoundsAndPunctuationPauses) {
    StyledText& text = MakeText("readDelay: 0.05");
    const auto framesToRead = [&](const char* markup) {
        const int start = Time::Frame();
        text.SetText(markup);
        EXPECT_TRUE(RunUntil([&] { return !text.IsReading(); }));
        return Time::Frame() - start;
    };
    // Both texts have nine characters, so the difference comes from the full stop: between digits
    // it causes no such pause, before a blank it costs more than ten frames.
    const int plain = framesToRead("3.5 holes");
    EXPECT_GT(framesToRead("35. holes"), plain + 10);
    EXPECT_FALSE(Audio::IsPlaying("Voice Blip"));
    EXPECT_GT(framesToRead("<v=low>3.5 holes"), plain);
    text.SetText("<v=low>a");
    RunFrames(2);
    EXPECT_TRUE(Audio::IsPlaying("Voice Blip"));
}

TEST_F(TextTest, NobodyIsLeftWaitingOnAnEmptyOrHiddenText) {
    StyledText& text = MakeText("readDelay: 0.1");
    text.SetText("");
    RunFrames();
    EXPECT_EQ(events, "SC");

    text.Owner().SetActive(false);
    // Hidden, the text undraws at once, whereas the new read-out waits: its S and C come after the
    // object is active again.
    text.Undraw();
    text.SetText("ab");
    EXPECT_EQ(events, "SCU");
    text.Owner().SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(events, "SCUSC");
}

TEST_F(TextTest, TermsFollowTheLanguageAndGapsAreReported) {
    Content::AddFile("texts/test.yaml", R"(
Test:
  LONG: "One, two: three
    | Uno, dos: tres"
  HALF: Only English
  NO_ENGLISH: "| Solo en español"
  NO_SPANISH: Only in English |
Test/LONG: Again | Otra vez)");
    EXPECT_EQ(Localization::Find("Test/LONG"), "One, two: three");
    EXPECT_TRUE(Localization::SetLanguage("Spanish"));
    // An unknown or empty name is refused and leaves Spanish in force.
    EXPECT_FALSE(Localization::SetLanguage("Raccoon"));
    EXPECT_FALSE(Localization::SetLanguage(""));
    EXPECT_EQ(Localization::Find("Test/LONG"), "Uno, dos: tres");
    EXPECT_TRUE(Localization::SetLanguage("en")) << "by its short code";
    EXPECT_EQ(Localization::CurrentLanguage(), "English (United States)");
    EXPECT_TRUE(Localization::SetLanguage("es"));
    EXPECT_EQ(Localization::Find("Test/HALF"), "Only English");
    EXPECT_EQ(Localization::Find("Test/NONE"), std::nullopt);
    EXPECT_THAT(
        Localization::Faults(),
        testing::UnorderedElementsAre(
            "content/texts/test.yaml:5: 'Test/HALF' has texts for 1 of the 2 languages: give English (United States) | "
            "Spanish, with bars between them",
            "content/texts/test.yaml:6: 'Test/NO_ENGLISH' has no text in English (United States)",
            "content/texts/test.yaml:7: 'Test/NO_SPANISH' has no text in Spanish",
            "content/texts/test.yaml:8: 'Test/LONG' is already at content/texts/test.yaml:3"));
}

} // namespace
