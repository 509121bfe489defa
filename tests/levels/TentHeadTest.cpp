/*
 * Checks the tent's head and the crows that follow it. Swallowing the honey brings the head out,
 * fire and then the cob send it back in, and after that the crows arrive one at a time at the
 * entrances. The second test skips the story and calls ReleaseCrows directly, twice.
 */
#include "levels/campground/TentHead.h"

#include "creatures/head/HeadLookAt.h"
#include "support/LevelTest.h"

namespace {

class TentHeadTest : public LevelTest {
protected:
    void SetUp() override {
        LoadLevel(R"(
            - {name: Honey, use: Test/Cube, at: [-3, 0, 0]}
            - {name: Fire, use: Campground/Fire, at: [3, 0, 0]}
            - {name: Cob, use: Campground/Cob, at: [3, 0, -3]}
            - {name: First, use: Test/Cube, at: [-6, 0, 0]}
            - {name: Second, use: Test/Cube, at: [6, 0, 0]}
            - {name: Perched, active: false}
            - {name: Entrances, children: [{at: [-4, 0, 5]}, {at: [4, 0, 5]}]}
            - use: Campground/Tent
              at: [0, 0, 9]
              TentHead: {triggerObj: Honey, crows: [First, Second], crowPos: Entrances/*, detailCrows: [Perched]}
            )",
                  1.5f);
        tent = World::Find<TentHead>();
    }

    // Out and in leave a gap between them: a head that is still growing or shrinking is neither,
    // so a check made too early fails both ways.
    bool IsOut() const { return tent->head->LocalScale().x > 1 && tent->lookAt->IsEnabled(); }
    bool IsIn() const { return tent->head->LocalScale().x < 0.01f && !tent->lookAt->IsEnabled(); }

    Ref<TentHead> tent;
};

TEST_F(TentHeadTest, TheHoneyBringsHerOutAndPopcornSendsHerInAndCallsTheCrowsOneByOne) {
    const Ref<SceneObject> first = tent->crows[0], second = tent->crows[1], perched = tent->detailCrows[0];
    EXPECT_TRUE(IsIn());
    ASSERT_TRUE(Swallow("Honey"));
    RunFor(1);
    EXPECT_TRUE(IsOut());

    ASSERT_TRUE(Swallow("Fire"));
    ASSERT_TRUE(Swallow("Cob"));
    RunFor(2);
    EXPECT_TRUE(IsIn());
    // The head is already in, but no crow has come yet. The crows wait for her to go.
    EXPECT_FALSE(first->IsActive());

    ASSERT_TRUE(RunUntil([&] { return first->IsActive(); }));
    EXPECT_NEAR(first->Position().z, 5, 0.1f);
    EXPECT_FALSE(second->IsActive());
    RunFor(1.5f);
    EXPECT_TRUE(second->IsActive());
    EXPECT_TRUE(perched->IsActive());
    // The detail crow only shows itself for a moment and is gone again a second later.
    RunFor(1);
    EXPECT_FALSE(perched->IsActive());
}

TEST_F(TentHeadTest, ASecondReleaseLeavesSwallowedCrowsInTheHole) {
    tent->ReleaseCrows();
    RunFor(5);
    ASSERT_TRUE(Swallow("First"));
    // The second crow is moved away from its entrance, so finding it there again proves that the
    // second release placed it.
    tent->crows[1]->SetPosition({6, 0, 0});

    tent->ReleaseCrows();
    RunFor(3.2f);
    // By now the first crow's turn has passed, and it is still below the height at which things
    // count as collected.
    EXPECT_LT(tent->crows[0]->Position().y, FallState::COLLECT_Y_POS);
    RunFor(1);
    EXPECT_NEAR(tent->crows[1]->Position().z, 5, 0.1f);
}

} // namespace
