/*
 * Puts small ground creatures into short levels written as inline text and checks where they go
 * and what they target. A typical test loads its level, changes one thing by hand, such as a tag
 * or whether an object is active, lets simulated time pass, and then reads positions or component
 * state. The order matters, because the checks depend on how much time has already run.
 */
#include "CreatureTest.h"
#include "creatures/movers/Chase.h"
#include "creatures/movers/PathChase.h"
#include "creatures/movers/StarChildChase.h"
#include "creatures/movers/Wander.h"
#include "creatures/natures/AIController.h"
#include "platform/render/renderers/Renderer.h"

using SimpleMovers = CreatureTest;
AT_BOTH_RATES(SimpleMovers);

TEST_P(SimpleMovers, AMouseChasesCheeseAndWandersWhenItIsGone) {
    LoadLevel(
        "- {use: Creatures/Mouse, at: [-3, 0.15, 6]}\n- {name: Cheese, tag: cheese, at: [1, 0.15, 6], active: false}");
    Named("Cheese").SetActive(true);
    ASSERT_TRUE(RunUntil([] { return Gap("Mouse", "Cheese") < 0.5f; }));
    // The direction is flattened to the ground first, so a difference in height cannot widen the
    // angle.
    EXPECT_LT(Angle(Named("Mouse").Forward(), WithY(At("Cheese") - At("Mouse"), 0)), 10);
    Named("Cheese").SetActive(false);
    // The gap has to grow from under 0.5 to over 1.5, so a mouse that merely stops does not pass.
    EXPECT_TRUE(RunUntil([] { return Gap("Mouse", "Cheese") > 1.5f; }));
    EXPECT_FALSE(Named<Chase>("Mouse").chase);
}

TEST_P(SimpleMovers, ACallToDropEverythingReachesAnyDistanceButOnlyForWhatItLikes) {
    LoadLevel("- {use: Creatures/Mouse, at: [-6, 0.15, 6]}\n- {name: Crumb, tag: crumb, at: [30, 0.15, 6]}");
    Chase& mouse = Named<Chase>("Mouse");
    const auto chases = [&] {
        // Each call moves the simulation on by 1.1 seconds before it looks at the target.
        RunFor(1.1f);
        return mouse.GetTarget() == Named("Crumb");
    };
    mouse.DropEverythingAndChase(Named("Crumb"));
    EXPECT_FALSE(chases());
    // The call to chase is not repeated: the earlier one still stands, and the crumb 36 units away
    // becomes a target once its tag is liked.
    mouse.AddLikesTag("crumb");
    EXPECT_TRUE(chases());
    mouse.ResumeNormalActivity();
    EXPECT_FALSE(chases());
}

TEST_P(SimpleMovers, AFetcherGoesToTheSourceAndThenTheDumpWhileAPlannerOnlyPlans) {
    LoadLevel(R"(
        - {use: Creatures/Mouse, at: [-6, 0.15, 6], remove: [Chase], StarChildChase: {foodSource: cheese, foodDump: nest}}
        - {use: Test/Cube, name: Planner, at: [6, 0.2, 2], BoxCollider: {center: 0}, PathChase: {likesTags: [cheese, nest]}}
        - {use: Test/Cube, tag: cheese, at: [-1, 0, 6]}
        - {name: Nest, tag: nest, at: [-5, 0.15, 3]})");
    // Both conditions are needed, since the mouse starts only about 3.2 units from the nest and
    // could pass it empty-handed.
    EXPECT_TRUE(RunUntil([] { return Named<StarChildChase>("Mouse").hasFood && Gap("Mouse", "Nest") < 0.3f; }));
    EXPECT_EQ(Named<PathChase>("Planner").GetNavAgent().destination, At("Nest"));
    // The planner has a destination but must stay where it was put.
    EXPECT_NEAR(At("Planner").x, 6, 0.05f);
}

TEST_P(SimpleMovers, APunkKicksWhatItLikesAndKeepsItsNatureWhenAPlayerPressesM) {
    LoadLevel(R"(
        - {name: Icon, at: [0, -50, 0], QuadRenderer: {}, NatureIcon: {}}
        - use: Creatures/Marmot
          at: [4, 0.15, 6]
          CongaLine: {}
          children:
            - name: Boot
              SphereCollider: {radius: 1.2, isTrigger: true}
              Push: {}
              AIController: {nature: Punk, punkLikes: can, natureIcon: Icon, natureMaterials: [Lit, Unlit, Lit, Lit, Lit]}
        - {use: Test/Cube, tag: can, at: [-4, 0, 6], FallState: {detailObject: false}})");
    // The can lands one unit in front of the marmot, so a kick has to carry it on from z 5 to
    // below 4.3.
    Named("Cube").SetPosition({4, 0, 5});
    RunFor(1);
    EXPECT_LT(At("Cube").z, 4.3f);
    EXPECT_EQ(Named<Renderer>("Icon(Clone)").CurrentMaterial().Queue(), 9000);

    Input::Send(InputEvent::Key(KeyCode::M, true));
    RunFrames(2);
    AIController& punk = Named<AIController>("Boot");
    EXPECT_EQ(punk.nature, Nature::Punk);
    // The count is taken before the change, so the test needs no fixed number of components.
    const std::size_t components = Named("Boot").Components().size();
    punk.ChangeNature(Nature::Calm);
    RunFrames();
    EXPECT_EQ(Named("Boot").Components().size(), components - 1) << "it no longer kicks";
}
