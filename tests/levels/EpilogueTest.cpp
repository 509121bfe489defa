/*
 * Covers the floating credits blocks: how their text is put together from a heading and names, how
 * it follows the language, and how its opacity depends on the distance to the camera.
 */
#include "levels/epilogue/EpilogueWorldText.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"
#include "support/LevelTest.h"

namespace {

class Epilogue : public LevelTest {};

} // namespace

TEST_F(Epilogue, ACreditsBlockIsReadableOnlyAtAReadingDistanceFromTheCamera) {
    LoadLevel(R"(
        - name: Block
          StyledText: {color: "#ffd070"}
          EpilogueWorldText: {creditsTitle: Bakers, creditsNames: "Ottoline Parr\nGus Webber"})");
    const StyledText& text = Named<StyledText>("Block");
    EXPECT_EQ(text.PlainText(), "Bakers\nOttoline Parr\nGus Webber");

    const Vector3 eye = RM::mainCameraHolder->Position();
    // The direction is slanted, so distance along one axis gives a wrong answer: at 16 units the z
    // part is only about 13.1, which would read as fully opaque instead of half faded.
    const Vector3 away = Normalized(Vector3(1, -1, 2));
    // The block is opaque from 3 to 15 units and half faded at 2.5 and 16. The distances jump
    // about, so the alpha has to follow the present distance at once.
    for (const auto [distance, alpha] : {std::pair{10.0f, 1.0f},
                                         {16.0f, 0.5f},
                                         {17.5f, 0.0f},
                                         {2.5f, 0.5f},
                                         {1.0f, 0.0f},
                                         {3.0f, 1.0f},
                                         {15.0f, 1.0f}}) {
        Named("Block").SetPosition(eye + away * distance);
        RunFrames();
        EXPECT_NEAR(text.color.a, alpha, 0.01f) << distance;
        EXPECT_EQ(text.color.WithAlpha(1), Color::FromHex("#ffd070")->WithAlpha(1)) << "it keeps its colour";
    }
}

TEST_F(Epilogue, TheHeadingIsSetInItsSizeAndEmptyNamesLeaveItAlone) {
    LoadLevel("- {name: Block, StyledText: {}, EpilogueWorldText: {creditsTitle: Music, _creditsTitleSize: 0.8}}");
    EpilogueWorldText& block = Named<EpilogueWorldText>("Block");
    // With no names the heading still ends in its line break, and the names are later appended
    // straight after it.
    EXPECT_EQ(block.GetCreditsString(), "<w=wander><size=0.8>Music</size>\n");
    block.creditsNames = "Hattie Loom";
    block.UpdateSTMText();
    EXPECT_EQ(Named<StyledText>("Block").text, "<w=wander><size=0.8>Music</size>\nHattie Loom");

    // A heading that is a term follows the language, also when it changes in flight.
    block.creditsTitle = "Menus/CANCEL";
    block.UpdateSTMText();
    // The angle brackets belong to the tags around the heading. They make the match cover the
    // whole word, so neither the raw term nor "Cancelar" would pass.
    EXPECT_THAT(Named<StyledText>("Block").text, testing::HasSubstr(">Cancel<"));
    Localization::SetLanguage("Spanish");
    // UpdateSTMText is not called this time: the block must notice the new language by itself.
    RunFrames();
    EXPECT_THAT(Named<StyledText>("Block").text, testing::HasSubstr(">Cancelar<"));
    // The language is shared by the whole process, so it is put back for the tests that follow.
    Localization::SetLanguage("English (United States)");
}
