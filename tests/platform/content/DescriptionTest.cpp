/*
 * Registers a sample record and checks that type information can name the type of a field and
 * write its default the way content files do. The expected rows are matched to the record by field
 * name, so a new kind of field needs a member, an entry in FIELDS and a row in the table. The
 * second test asks a registered component for the argument types of its operations.
 */
#include "platform/scene/Probe.h"
#include "platform/scene/Register.h"
#include "support/WorldTest.h"

namespace {

/// A field of each kind, as the authors' reference describes them.
struct Specimen {
    bool shiny = true;
    int legs = 6;
    float weight = 0.25f;
    std::string label;
    Vector2 span{1, 2};
    Quaternion pose = Euler(0, 90, 0);
    Color tint = Color::RED;
    // The default is written back as [Ground, Fall], so the expected text rests on those names
    // belonging to layers 8 and 10.
    LayerMask seenBy = LayerMask::Of(8, 10);
    Probe::Mood mood = Probe::Mood::Cross;
    Ref<Probe> keeper;
    std::vector<float> sizes{1, 1.5f};
    std::optional<int> limit;
};

using DescribedTypes = WorldTest;

} // namespace

REGISTER_RECORD(Specimen, FIELDS(shiny, legs, weight, label, span, pose, tint, seenBy, mood, keeper, sizes, limit));

TEST_F(DescribedTypes, EachFieldGivesItsTypeAndItsDefaultAsContentWritesThem) {
    const struct {
        std::string_view field, type, written;
    } cases[] = {
        {"shiny", "bool", "true"},
        {"legs", "int", "6"},
        {"weight", "float", "0.25"},
        {"label", "string", R"("")"},
        {"span", "Vector2", "[1, 2]"},
        {"pose", "Quaternion", "[0, 90, 0]"},
        {"tint", "Color", R"("#ff0000")"},
        {"seenBy", "LayerMask", "[Ground, Fall]"},
        {"mood", "Mood: Calm, Cross", "Cross"},
        {"keeper", "Ref<Probe>", "none"},
        {"sizes", "list of float", "[1, 1.5]"},
        {"limit", "int or none", "none"},
    };
    const TypeInfo& specimen = TypeOf<Specimen>();
    // writeDefault is called in the loop below, so the test stops here if it is empty.
    ASSERT_TRUE(specimen.writeDefault);
    for (const auto& [name, type, written] : cases) {
        const Field* field = specimen.FindField(name);
        ASSERT_TRUE(field) << name;
        EXPECT_EQ(field->codec->describe(), type) << name;
        EXPECT_EQ(specimen.writeDefault(*field), written) << name;
    }
}

TEST_F(DescribedTypes, AnOperationGivesTheTypeOfItsArgument) {
    const TypeInfo& probe = TypeOf<Probe>();
    // Ring has no describer at all, so the member itself is tested; for the other operations it is
    // called.
    EXPECT_FALSE(probe.FindOperation("Ring")->describeArgument);
    EXPECT_EQ(probe.FindOperation("Note")->describeArgument(), "string");
    EXPECT_EQ(probe.FindOperation("SetMood")->describeArgument(), "Mood: Calm, Cross");
    EXPECT_EQ(probe.FindOperation("SetOther")->describeArgument(), "Ref<SceneObject>");
}
