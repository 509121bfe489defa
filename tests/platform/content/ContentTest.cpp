/*
 * Loads small scenes and templates written as YAML and checks the objects built from them, or the
 * errors and warnings that come out instead. The ContentFiles fixture adds the shared templates
 * before a test loads anything that uses them. Probe carries the fields and references under test,
 * and Herald has operations whose string arguments must name existing content. The first tests
 * cover nesting, repeating and laying pieces along a line; the later ones cover faulty input, down
 * to random damage.
 */
#include "platform/content/Content.h"
#include "platform/math/Random.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Register.h"
#include "support/WorldTest.h"

using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

namespace {

constexpr std::string_view TEMPLATES = R"(
Wheel:
  Probe: {number: 1, other: Hub}
  children: [{name: Hub}]
Cart:
  layer: 8
  Probe: {number: 2, friends: [Axle/*], other: /Test/Wheel}
  children:
    - name: Axle
      children:
        - {use: Test/Wheel, name: Left}
        - {use: Test/Wheel, name: Right, Probe: {number: 3}}
Loop: {children: [{use: Test/Loop}]}
Lamp: {Probe: {number: 4}}
)";

// The first cart overrides one field of its Probe. The second drops its Probe altogether and
// reaches the nested Left by name.
constexpr std::string_view SCENE = R"(
- {use: Test/Cart, at: [1, 0, 0], Probe: {mood: Cross}}
- use: Test/Cart
  name: Other
  remove: [Probe]
  change:
    Left: {active: false, Probe: {other: Cart, onPoke: [Right.Ring]}}
)";

/// Takes one name of each kind that content can pass as a plain string.
class Herald final : public Component {
public:
    void Play(std::string) {}
    void Go(std::string) {}
    void Say(std::string) {}
    void Wave(std::string) {}
    void Pose(std::string) {}
    void Mumble(std::string) {}
};

// NAMING ties an operation's argument to a kind of content, so that a name which does not exist is
// reported. Mumble has no such tie and takes any text.
REGISTER_COMPONENT(Herald, OPERATIONS(Play, Go, Say, Wave, Pose, Mumble), NAMING(Cue, Play), NAMING(Scene, Go),
                   NAMING(Term, Say), NAMING(Clip, Wave), NAMING(State, Pose));

class ContentFiles : public WorldTest {
protected:
    ContentFiles() { Content::AddFile("templates/Test.set.yaml", std::string(TEMPLATES)); }
};

} // namespace

TEST_F(ContentFiles, TemplatesNestTakeOverridesAndKeepTheirReferencesApart) {
    Load(SCENE);

    const Probe& cart = Named<Probe>("Cart");
    // The number comes from the template and the mood from the scene's override. `/Test/Wheel`
    // refers to the template itself, not to a copy in the scene.
    EXPECT_TRUE(cart.number == 2 && cart.mood == Probe::Mood::Cross && cart.other->IsTemplate());
    ASSERT_EQ(cart.friends.size(), 2u);
    EXPECT_TRUE(cart.friends[0]->number == 1 && cart.friends[1]->number == 3);
    // `Hub` was written inside Wheel, so each wheel finds its own hub and not its neighbour's. The
    // layer set on Cart reaches down to it.
    EXPECT_EQ(cart.friends[1]->other->Path(), "Cart/Axle/Right/Hub");
    EXPECT_EQ(cart.friends[1]->other->Layer(), 8);

    const Probe& changed = Named<Probe>("Other/Axle/Left");
    // An override written in the scene looks names up there: `Cart` is the first cart, as the
    // second is called Other.
    EXPECT_TRUE(!Named("Other").Get<Probe>() && !changed.Owner().IsActive() && changed.other == cart.Owner());
}

TEST_F(ContentFiles, ARepeatedEntryMakesCopiesThatStepAndVaryInTurn) {
    Load(R"(
- name: Row
  children:
    - {use: Test/Wheel, at: [1, 0, 0], repeat: 5, step: [2, 0, 0.5], vary: [{}, {Probe: {number: 7}, scale: 2}]}
    - {name: Last}
)");
    const std::vector<Ref<SceneObject>> row = Named("Row").Children();
    ASSERT_EQ(row.size(), 6u);
    // Copy n moves by n steps, and the two variants take turns. Copy 3 stands at (1 + 3 * 2, 0, 3
    // * 0.5) = (7, 0, 1.5) and takes the second variant, with number 7 and scale 2.
    for (int copy = 0; copy < 5; ++copy) {
        const SceneObject& wheel = *row[copy];
        EXPECT_EQ(wheel.Name(), "Wheel");
        EXPECT_LT(Distance(wheel.LocalPosition(), Vector3(1 + 2 * copy, 0, 0.5f * copy)), 1e-5f);
        EXPECT_EQ(wheel.Get<Probe>()->number, copy % 2 ? 7 : 1);
        EXPECT_EQ(wheel.LocalScale().x, copy % 2 ? 2 : 1);
        EXPECT_EQ(wheel.Get<Probe>()->other, wheel.Child(0)) << "each copy's names are its own";
    }
    EXPECT_EQ(row[5]->Name(), "Last");
}

TEST_F(ContentFiles, AnEntryAlongALineIsOnePieceForEachSpanUnderOneHolder) {
    Load(R"(
- {name: Pen, use: Test/Wheel, along: [[0, 0], [4, 0], [4, 3], [1, 7]], scale: [1, 2, 0.5], layer: 3, Probe: {number: 4}}
- {name: Bend, use: Test/Wheel, along: [[0, 0], [5, 5], [10, 0]], pieces: 8, at: [0, 0, 20]}
)");
    const SceneObject& pen = Named("Pen");
    // The components go to the pieces, and the holder gets none.
    EXPECT_FALSE(pen.Get<Probe>());
    ASSERT_EQ(pen.ChildCount(), 3);
    // Points are written as [x, z], so [4, 3] is (4, 0, 3). Each piece is stretched along its own
    // x axis until its ends, at -0.5 and 0.5, meet two neighbouring corners. The last span goes 3
    // back and 4 forward, so it is 5 long. The written scale holds only for y and z.
    const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {1, 0, 7}};
    for (int span = 0; span < 3; ++span) {
        const SceneObject& piece = *pen.Child(span);
        EXPECT_EQ(piece.Name(), "Wheel");
        EXPECT_EQ(piece.Get<Probe>()->number, 4);
        EXPECT_EQ(piece.Layer(), 3);
        EXPECT_LT(Distance(piece.TransformPoint({-0.5f, 0, 0}), corners[span]), 1e-4f);
        EXPECT_LT(Distance(piece.TransformPoint({0.5f, 0, 0}), corners[span + 1]), 1e-4f);
        EXPECT_FLOAT_EQ(piece.LocalScale().y, 2);
        EXPECT_FLOAT_EQ(piece.LocalScale().z, 0.5f);
    }

    const SceneObject& bend = Named("Bend");
    ASSERT_EQ(bend.ChildCount(), 8);
    EXPECT_LT(Distance(bend.Child(0)->TransformPoint({-0.5f, 0, 0}), Vector3(0, 0, 20)), 1e-3f);
    EXPECT_LT(Distance(bend.Child(7)->TransformPoint({0.5f, 0, 0}), Vector3(10, 0, 20)), 1e-3f);
    // Each piece must begin where the one before it ends, or the bend would show gaps.
    for (int piece = 1; piece < 8; ++piece)
        EXPECT_LT(Distance(bend.Child(piece - 1)->TransformPoint({0.5f, 0, 0}),
                           bend.Child(piece)->TransformPoint({-0.5f, 0, 0})),
                  1e-3f);
    EXPECT_GT(bend.Child(3)->Position().z, 24) << "a curve through the middle point";
}

TEST_F(ContentFiles, EachFaultIsOneErrorWithFileLineAndName) {
    // Each faulty entry comes with a text that its error must contain.
    const std::pair<const char*, const char*> cases[] = {
        {"- {Prob: {}}", "Prob"},
        {"- {Probe: {numbr: 1}}", "numbr"},
        {"- {Probe: {number: lots}}", "lots"},
        {"- {Probe: {mood: Sad}}", "Sad"},
        {"- {Probe: {other: nobody}}", "nobody"},
        {"- {Probe: {other: twin}, children: [{name: twin}, {name: twin}]}", "twin"},
        {"- {Probe: {friends: [first]}}", "Probe"},
        {"- {Probe: {onPoke: self.Sing}}", "Sing"},
        {"- {Probe: {onPoke: self.SetNumber}}", "SetNumber"},
        {"- {use: Test/Nothing}", "Test/Nothing"},
        {"- {use: ../layers}", "../layers"},
        {"- {at: [1, 2]}", "at"},
        {"- {layer: 32}", "32"},
        {"- {name: a, name: b}", "name"},
        {"- {name: [}", ""},
        {"- {repeat: 0}", "repeat"},
        {"- {repeat: 2, vary: [{use: Test/Wheel}]}", "vary"},
        {"- {along: [[0, 0]]}", "two points"},
        {"- {along: [[0, 0], [1]]}", "[x, z]"},
        {"- {along: [[1, 0], [1, 0]]}", "one place"},
        {"- {along: [[0, 0], [1, 0]], pieces: 0}", "piece"},
        {"- {step: [1, 0, 0]}", "step goes with repeat"},
        {"- {pieces: 4}", "pieces goes with along"},
    };
    for (const auto& [line, name] : cases) {
        Load(fmt::format("- {{name: first}}\n{}", line));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(name)))) << line;
        // One faulty entry keeps the whole scene from being built, the sound first entry included.
        EXPECT_EQ(World::ObjectCount(), 0);
    }

    // A template that contains itself must end in an error and an empty result, not in endless
    // nesting.
    EXPECT_FALSE(Content::Template("Test/Loop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test.set.yaml:13: the template 'Test/Loop' uses itself")));
}

TEST_F(ContentFiles, ADamagedSceneLoadsOrSaysWhereItIsWrong) {
    constexpr std::string_view NOISE = "{}[],:-&*#'\"\n /.";
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    RandomGenerator random(7);
    for (int trial = 0; trial < 500; ++trial) {
        std::string text(SCENE);
        const auto anywhere = [&] { return random.RangeInt(0, static_cast<int>(text.size())); };
        // Two characters are overwritten in each trial, and every fourth trial is also cut off at
        // a random place.
        for (int damage = 0; damage < 2; ++damage)
            text[anywhere()] = NOISE[random.RangeInt(0, NOISE.size())];
        if (trial % 4 == 0)
            text.resize(anywhere());

        Load(text);
        // Each also accepts an empty list, so a scene that still loads passes. What fails is an
        // error that does not give its file and line, or a crash.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex("\\.yaml:[0-9]+: "))) << text;
    }
}

TEST_F(ContentFiles, ANamePassedAsAnArgumentMustExistWhereverItsTargetComesInTheFile) {
    // The player comes after the call, so its clips have not been read when the call is; nor when the template between
    // them is built.
    constexpr std::string_view STAGE = R"(
- {name: Caller, Probe: {onPoke: [Crier.Herald.%s]}}
- {name: Maker, Probe: {other: /Test/Wheel}}
- name: Crier
  Herald: {}
  children: [{name: Figure, Animation: {clips: test_spirit}}]
)";
    // Right and misspelt names come in pairs for each kind, and a null means that no warning may
    // come. Mumble's argument is not checked at all.
    const std::pair<const char*, const char*> cases[] = {
        {"Wave(throw)", nullptr},
        {"Wave(thorw)", "thorw"},
        {"Play(Test Beep)", nullptr},
        {"Play(Test Bleep)", "Test Bleep"},
        {"Go(test_yard)", nullptr},
        {"Go(test_yrad)", "test_yrad"},
        {"Say(Menus/TUTORIAL_STEER)", nullptr},
        {"Say(Menus/TUTORIAL_STEAR)", "Menus/TUTORIAL_STEAR"},
        {"Pose(popup)", nullptr},
        {"Pose(popdown)", "popdown"},
        {"Mumble(anything at all)", nullptr},
    };
    for (const auto& [call, name] : cases) {
        std::string scene(STAGE);
        // Put in by replacement, since fmt would take the scene's own braces for fields.
        scene.replace(scene.find("%s"), 2, call);
        Load(scene);
        if (name)
            EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(name)))) << call;
        else
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << call;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << call;
    }

    // A template that a field names is built as the field is read, before the rest of the scene has been.
    Load(R"(
- {name: Caller, Probe: {onPoke: [Crier.Herald.Wave(throw)]}}
- {name: Between, Probe: {other: /Test/Lamp}}
- name: Crier
  Herald: {}
  children: [{name: Figure, Animation: {clips: test_spirit}}]
)");
    // A check made as early as the building of Lamp would not know the clips of Figure yet and
    // would wrongly warn about `throw`.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}
