/*
 * Checks single interface pieces in small scenes written as text: localized texts, buttons,
 * layouts, menu links, event relays and credits. A test loads its scene, finds objects by name,
 * calls their methods directly and advances time with RunFrames or RunFor before it reads the
 * result. WidgetTest is only another name for InterfaceTest, so there is no state here beyond the
 * base fixture's. Objects that may be destroyed on the way are held in a Ref, which can be tested
 * afterwards.
 */
#include "core/RM.h"
#include "core/services/ApplicationUtil.h"
#include "interface/InterfaceTest.h"
#include "interface/credits/CreditsScreen.h"
#include "interface/credits/NuvCredits.h"
#include "interface/events/NuvDestroyRelay.h"
#include "interface/events/NuvEventRelay.h"
#include "interface/events/NuvSceneEventDatabase.h"
#include "interface/menu/NuvMenuContext.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/physics/Collider.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"

namespace {

using WidgetTest = InterfaceTest;
using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(WidgetTest, ATextShowsItsTermOrItselfAndFollowsTheLanguage) {
    Load(R"(
- {name: Term, StyledText: {}, NuvLocalizedText: {_textID: Menus/OPTIONS_MUSIC, textPrefix: "no. ", toUpper: true}}
- {name: Bare, StyledText: Authored})");
    // Only the term is put in capitals; the prefix keeps its authored case.
    EXPECT_EQ(TextOf("Term"), "no. MUSIC");
    StyledText& bare = Named<StyledText>("Bare");
    // The first call has to give the text its component and the second has to find that same one,
    // hence the count of 1 below. The second string is no term, so it is shown as it stands
    // without the angle brackets, and the language change must not bring the earlier term back.
    NuvLocalizedText::GetLocComponent(bare).SetNewText("Menus/OKAY");
    NuvLocalizedText::GetLocComponent(bare).SetNewText("not a <<term>>");
    EXPECT_EQ(bare.Owner().GetAll<NuvLocalizedText>().size(), 1);
    Localization::SetLanguage("Spanish");
    RunFrames();
    EXPECT_EQ(TextOf("Term"), "no. MÚSICA");
    EXPECT_EQ(TextOf("Bare"), "not a term");
}

TEST_F(WidgetTest, AButtonKeepsItsAuthoredLookThroughChangesMadeBeforeItStarts) {
    // The key is loaded inactive, so the red colour and the switching off below reach it before it
    // has started. Its authored scale of 2 and blue face must still be what it returns to.
    Load("[{name: Key, use: Kit/Button, scale: 2, active: false, change: {Face: {QuadRenderer: {color: '#00f'}}}}]");
    ButtonDeluxe& button = Named<ButtonDeluxe>("Key");
    button.SetNormalColor(Color::RED);
    button.SetButtonActive(false, false);
    EXPECT_FALSE(button.Get<Collider>()->IsEnabled());
    button.Owner().SetActive(true);
    button.SetButtonActive(true, true);
    RunFor(0.3f);
    EXPECT_EQ(button.Owner().LocalScale(), Vector3(2));
    // Goes back to the authored blue, not to the red that was set before the start.
    button.RevertNormalColor();
    EXPECT_EQ(Named<Renderer>("Face").CurrentMaterial().GetColor(), Color::BLUE);

    int presses = 0;
    button.onTouch.Add(button, [&] { ++presses; });
    // Do presses without a pointer on the button, so the hold it begins lapses by itself within
    // 0.2 seconds.
    button.Do();
    EXPECT_TRUE(button.GetIsHeld());
    RunFor(0.2f);
    EXPECT_FALSE(button.GetIsHeld()) << "the finger has slid off";
    button.SetEnabled(false);
    // A disabled button neither counts the press nor becomes held, so presses stays at 1.
    button.Do();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button.GetIsHeld());
}

TEST_F(WidgetTest, ALayoutPlacesOnlyTheShownButtons) {
    struct Case {
        const char* group;
        int hidden; ///< Of three, from the first.
        // Expected positions of the buttons still shown, in child order.
        std::vector<Vector2> places;
    };
    // Neighbours stand 1 apart, and a hidden button leaves no gap. With Top and an area of 6, the
    // first shown one sits on the edge at 3 and the next at 2. Distributing three over 10 leaves
    // half a step at both ends, giving -4.5, 0 and 4.5. Over 2 that would put them 0.5 apart, so
    // the spacing stays at 1 and they reach past the area. A single one goes to the middle.
    const Case cases[] = {
        {"layout: Vertical", 0, {{0, 1}, {0, 0}, {0, -1}}},
        {"layout: Horizontal", 1, {{-0.5f, 0}, {0.5f, 0}}},
        {"layout: Top, area: 6", 1, {{0, 3}, {0, 2}}},
        {"layout: Bottom, area: 6", 1, {{0, -2}, {0, -3}}},
        {"layout: Left, area: 6", 1, {{-3, 0}, {-2, 0}}},
        {"layout: Right, area: 6", 1, {{2, 0}, {3, 0}}},
        {"layout: HorizontalDistribute, area: 10", 0, {{-4.5f, 0}, {0, 0}, {4.5f, 0}}},
        {"layout: HorizontalDistribute, area: 2", 0, {{-1, 0}, {0, 0}, {1, 0}}},
        {"layout: VerticalDistribute, area: 10", 2, {{0, 0}}},
    };
    for (const Case& c : cases) {
        // Doubled braces come out of fmt as single ones; the innermost pair takes the layout text
        // of the case.
        Load(fmt::format("[{{name: Group, NuvLayoutGroup: {{{}}}, children: [{{use: Kit/Key}}, {{use: Kit/Key}}, "
                         "{{use: Kit/Key}}]}}]",
                         c.group));
        const SceneObject& group = Named("Group");
        for (int i = 0; i < c.hidden; ++i)
            group.Child(i)->Get<ButtonDeluxe>()->SetButtonActive(false, true);
        RunFrames();
        std::vector<Vector2> places;
        for (int i = c.hidden; i < group.ChildCount(); ++i)
            places.emplace_back(group.Child(i)->Position());
        EXPECT_EQ(places, c.places) << c.group;
    }
}

TEST_F(WidgetTest, ALinkSwitchesTheMenuShown) {
    Load(R"(
- {NuvMenuContext: {_menus: [A, B]}}
- {name: A, NuvMenu: APage, children: [{name: APage}]}
- {name: B, NuvMain: BPage, active: false, children: [{name: BPage}]}
- {name: Link, NuvGotoMenuLink: Main})");
    EXPECT_TRUE(Named("APage").IsActive());
    EXPECT_FALSE(Named("BPage").IsActive());
    // The link asks for Main, and B is the entry that carries NuvMain, so it is found by kind and
    // not by its object's name.
    Named<NuvGotoMenuLink>("Link").Do();
    EXPECT_FALSE(Named("APage").IsActive());
    EXPECT_TRUE(Named("BPage").IsActive());
}

TEST_F(WidgetTest, ARelayWaitsFiresOnceAndSpendsNothingWhileLocked) {
    // Loop's event calls its own Invoke. Unless the relay counts itself as spent before it runs
    // its listeners, that call would never return.
    Load("[{name: Late, NuvEventRelay: {delay: 2, _lock: true}}, {name: Loop, NuvEventRelay: self.Invoke}]");
    int fired = 0;
    NuvEventRelay& late = Named<NuvEventRelay>("Late");
    late.onInvoke.Add(late, [&] { ++fired; });
    // A call while locked is dropped and doesn't use up the single firing. Had it been kept, its
    // two seconds would have run out before the check for 0 below.
    late.Invoke();
    late.SetLock(false);
    RunFor(1);
    // This call starts the delay, and the one after it adds nothing. After 1.9 seconds nothing has
    // fired yet; after 2.1 it has fired exactly once.
    late.Invoke();
    late.Invoke();
    RunFor(1.9f);
    EXPECT_EQ(fired, 0);
    RunFor(0.2f);
    EXPECT_EQ(fired, 1);

    NuvEventRelay& loop = Named<NuvEventRelay>("Loop");
    loop.onInvoke.Add(loop, [&] { ++fired; });
    loop.Invoke();
    EXPECT_EQ(fired, 2);
}

TEST_F(WidgetTest, ASceneEventReachesEveryDatabaseAndCanDestroyThings) {
    Load(R"(
- {NuvSceneEventDatabase: {events: [{id: GO, triggerEvent: Relay.NuvDestroyRelay.Destroy}]}}
- {NuvSceneEventDatabase: {events: [{id: GO, triggerEvent: Lamp.SetActive(false)}, {id: STOP, triggerEvent: Lamp.Destroy}]}}
- {name: Relay, NuvDestroyRelay: {componentsToDestroy: [Gate, Lamp.BoxCollider]}}
- {name: Gate}
- {name: Lamp, BoxCollider: {}})");
    const Ref<SceneObject> gate = Named("Gate"), lamp = Named("Lamp");
    // GO is in both databases: one destroys Gate and the lamp's collider through the relay, the
    // other switches Lamp off. STOP isn't invoked, so Lamp itself must survive, and the checks
    // below depend on that.
    NuvSceneEventDatabase::Invoke("GO");
    RunFrames();
    EXPECT_FALSE(gate);
    EXPECT_FALSE(lamp->Get<Collider>());
    EXPECT_FALSE(lamp->IsActive());
    lamp->SetActive(true);
    // The events have been spent, so a second GO leaves the lamp on.
    NuvSceneEventDatabase::Invoke("GO");
    EXPECT_TRUE(lamp->IsActive());
}

TEST_F(WidgetTest, TheLastProfileThatSuitsThePlatformAndScreenHolds) {
    // Has to be set before Load, since the profile is chosen as the scene comes up.
    ApplicationUtil::spoofing() = {.debugSpoofPlatform = true, .debugPlatform = RuntimePlatform::Android};
    Load(R"(
- name: Holder
  scale: 2
  NuvUIPlatformSpecific:
    holder: self
    profiles:
      - {platforms: Android, scaleMultiplier: 2}
      - {platforms: Android, scaleMultiplier: 3, aspectRatio: Widescreen}
      - {platforms: Android, scaleMultiplier: 4, aspectRatio: Squarescreen}
      - {platforms: PS4, scaleMultiplier: 5})");
    // The first two profiles suit, and the later one wins: 2 * 3 = 6. Multipliers don't pile up,
    // which would give 12. The third fails on the aspect ratio and the fourth on the platform.
    EXPECT_EQ(Named("Holder").LocalScale(), Vector3(6));
}

TEST_F(WidgetTest, PopInTextWaitsForItsObjectAndThenComesAndGoes) {
    Load(R"(
- {name: Crate}
- {name: Waiting, scale: 2, CollectText: {dontStartUntilThisIsGone: Crate}}
- {name: Shown, scale: 2, CollectText: {startInvisible: false, neverRemove: true}})");
    const Ref<SceneObject> waiting = Named("Waiting");
    RunFor(3);
    EXPECT_EQ(waiting->LocalScale(), Vec3::ZERO);
    // Falling below the ground counts as gone; the crate needn't be destroyed.
    Named("Crate").SetPosition({0, -5, 0});
    RunFor(3);
    EXPECT_EQ(waiting->LocalScale(), Vector3(2));
    // Some seven seconds after the crate went, the text has left and destroyed its object. Shown
    // has neverRemove and stays at its authored scale.
    RunFor(4.2f);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(Named("Shown").LocalScale(), Vector3(2));
}

TEST_F(WidgetTest, CreditsAreReadAsBlocksOfARoleAndItsNames) {
    // A blank line ends a block, and extra ones make no empty blocks. The first line is the role,
    // the rest are names, and carriage returns are dropped. The number counts lines: Cooks, Ada,
    // the dashes and Bo make 4, with the dashes shown as a line holding one space. A role without
    // names gets a single space as its text.
    const NuvCredits::NuvSKUCredits credits{{}, "\n\nCooks\r\nAda\r---\nBo\n\n\nAlone\n\nLast\nCy"};
    EXPECT_THAT(credits.GetCredits(), ElementsAre(FieldsAre("Cooks", "Ada\n \nBo\n", 4), FieldsAre("Alone", " ", 1),
                                                  FieldsAre("Last", "Cy\n", 2)));
}

TEST_F(WidgetTest, ScrollingCreditsStandStillInAPauseAndEndAtTheTitle) {
    Load(R"(
- {use: _Setup}
- {use: Title/Camera}
- name: Roll
  CreditsScreen: {creditsBox: Block, creditsText: Block, creditsStart: Foot, creditsEnd: Crown, creditScrollTime: 4}
  children: [{name: Block, StyledText: Names}, {name: Foot}, {name: Crown, at: [0, 4, 0]}])");
    // The roll is authored active but hides itself until Play is called.
    EXPECT_FALSE(Named("Roll").IsActive());
    RM::credits->Play();
    RunFor(3);
    PressKey(KeyCode::Escape);
    // Foot and Crown are 4 units apart and the scroll time is 4 seconds, so the text climbs one
    // unit a second. Height 2 after three seconds means that about the first second passes before
    // it moves.
    EXPECT_NEAR(Named("Roll/Block").Position().y, 2, 0.1f);
    EXPECT_FALSE(Named<StyledText>("Roll/Block").IsEnabled());
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Reaches("titlescreen"));
}

} // namespace
