/*
 * Writes short model texts into content, lets Models build them and checks the meshes, colours,
 * child objects and error messages that come out. Define starts a case by restarting the run and
 * then adding the file, so whatever else a case needs has to be added after it. Merged yields a
 * model as one mesh, while Load and Attach turn its parts into scene objects. Volume and Colors
 * reduce a mesh to values that can be worked out by hand.
 */
#include "platform/geometry/Models.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/geometry/Palette.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

using testing::HasSubstr;

class ModelsTest : public WorldTest {
protected:
    /// Begins a new run in which the model "subject" has these lines.
    void Define(std::string_view lines) {
        Restart();
        Content::AddFile("models/test.model", fmt::format("model subject\n{}", lines));
    }

    /// Measured about an arbitrary point, so it is right only if the surface is closed and faces outwards.
    static float Volume(const Mesh& mesh) {
        // Sums the signed volumes of the tetrahedra between the point (3, 5, 7) and each triangle.
        // For a box 1 2 3 the top face gives (2 - 5) * 3 / 3 = -3 and the bottom one (0 - 5) * -3
        // / 3 = 5, together 2; the other two pairs of faces give 2 each, which makes 6.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            // Its length is twice the area of the triangle, which is why the sum divides by 6 and
            // not by 3.
            const Vector3 normal =
                Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The winding of the triangle must agree with the normal stored at its first corner. A
            // triangle without area gives 0 and fails as well.
            EXPECT_GT(Dot(normal, corner(0).normal), 0);
            volume += Dot(corner(0).position - Vector3(3, 5, 7), normal) / 6;
        }
        return volume;
    }

    static std::vector<Color> Colors(std::string_view request) {
        // Lists runs of colour in vertex order: neighbours of one colour count once, but a colour
        // that returns after another is listed again.
        std::vector<Color> colors;
        for (const Vertex& vertex : Models::Merged(request).vertices)
            if (colors.empty() || colors.back() != vertex.color)
                colors.push_back(vertex.color);
        return colors;
    }

    static Color Colour(std::string_view name) { return Palette::Find(name).value(); }
};

TEST_F(ModelsTest, ShapesAreClosedFaceOutwardsAndLieWhereTheGuideSays) {
    struct Case {
        const char* line;
        float volume;
        // Opposite corners of the bounds. They catch what a volume can't, such as a shape of the
        // right size in the wrong place.
        Vector3 low, high;
    };
    // The volumes follow from geometry. The box with taper 0 is a pyramid, 2 * 2 * 2 / 3, and
    // leaning moves its tip without changing that. The ring has a six-sided section of area 0.65,
    // swept along half a circle of radius 2: 0.65 * 2 * PI = 4.08. The second lathe is a cylinder
    // of 8 * PI with a hole of PI. Scaling by -2 turns the box at 0.5 to 1.5 into -3 to -1, and
    // its volume must still come out positive.
    const Case cases[] = {
        {"box red 1 2 3", 6, {-0.5, 0, -1.5}, {0.5, 2, 1.5}},
        {"box red 2 bevel .2 mid", 7.563f, {-1, -1, -1}, {1, 1, 1}},
        {"box red 2 taper 0 lean 3 0", 8 / 3.0f, {-1, 0, -1}, {3, 2, 1}},
        {"cyl red 1 4 sides 64 along x at 0 1 0", 4 * PI, {-2, 0, -1}, {2, 2, 1}},
        {"cyl red 1 1 sides 64 arc 90 smooth", PI / 4, {0, 0, 0}, {1, 1, 1}},
        {"cone red 1 3 sides 4", 2, {-0.707, 0, -0.707}, {0.707, 3, 0.707}},
        {"ball red 1 2 3 sides 64", 8 * PI, {-1, -2, -3}, {1, 2, 3}},
        {"dome red 1 sides 64", 2 * PI / 3, {-1, 0, -1}, {1, 1, 1}},
        {"roof red 4 1 2", 4, {-2, 0, -1}, {2, 1, 1}},
        {"wedge red 4 1 2 rot 90", 4, {-1, 0, -2}, {1, 1, 2}},
        {"ring red 2 .5 sides 64 arc 180 along z", 4.08f, {-2.5, 0, -0.433}, {2.5, 2.5, 0.433}},
        {"lathe red 1 2, 1 0 sides 64", 2 * PI, {-1, 0, -1}, {1, 2, 1}},
        {"lathe red 2 0, 2 2, 1 2, 1 1 sides 64", 7 * PI, {-2, 0, -2}, {2, 2, 2}},
        {"extrude red 2, 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 6, {0, 0, -1}, {2, 2, 1}},
        {"slab red 1, 0 0, 3 0, 3 3, 2 3, 2 1, 1 1, 1 3, 0 3", 7, {0, 0, 0}, {3, 1, 3}},
        {"tube red 1, 0 0 0, 0 -1 0, 0 -3 0 sides 64 taper 0", PI, {-1, -3, -1}, {1, 0, 1}},
        {"box red 1 at 2 0 3 mirror xz", 4, {-2.5, 0, -3.5}, {2.5, 1, 3.5}},
        {"box red 1 repeat 3 2 0 0 repeat 2 0 0 2", 6, {-0.5, 0, -0.5}, {4.5, 1, 2.5}},
        {"box red 1 at 0 0 2 around 2 90", 2, {-0.5, 0, -0.5}, {2.5, 1, 2.5}},
        {"group scale -2 1 1 at 0 1 0\n  box red 1 at 1 0 0", 2, {-3, 1, -0.5}, {-1, 2, 0.5}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.line);
        Define(shape.line);
        const Mesh& mesh = Models::Merged("subject");
        // One per cent leaves room for circles made of 64 straight sides, whose area is about 0.16
        // per cent too small.
        EXPECT_NEAR(Volume(mesh), shape.volume, shape.volume * 0.01f);
        EXPECT_LT(Distance(mesh.LocalBounds().Min(), shape.low), 0.02f);
        EXPECT_LT(Distance(mesh.LocalBounds().Max(), shape.high), 0.02f);
    }
}

TEST_F(ModelsTest, BoxesAreCheapAndFlatShapesFaceTheCamera) {
    Define("box red 1\nmodel bevelled\nbox red 1 bevel .1\nmodel flat\npanel red 2 1 round .5\ndisc red 1 .5");
    EXPECT_EQ(Models::Merged("subject").indices.size(), 12 * 3);
    // Four vertices for each of the six faces: a corner can't be shared, since its three faces
    // need different normals.
    EXPECT_EQ(Models::Merged("subject").vertices.size(), 24);
    // The 44 triangles are two for each of 6 faces, two for each of 12 edges and one for each of 8
    // corners.
    EXPECT_EQ(Models::Merged("bevelled").indices.size(), 44 * 3);
    for (const Vertex& vertex : Models::Merged("flat").vertices)
        ASSERT_LT(Distance(vertex.normal, Vec3::BACK), 1e-4f);
}

TEST_F(ModelsTest, ColoursAreSwappedByWhoeverUsesTheModel) {
    Define(R"(
  color paint red
  box paint 1
  box leaf- 1
model pair
  color paint blue
  use subject
  use subject paint=paint/white repeat 2 1 0 0)");
    // The shade leaf- follows its base colour: with this palette it becomes orange-.
    Content::AddFile("palettes/test_autumn.yaml", "leaf: orange");

    EXPECT_EQ(Colors("subject"), (std::vector{Colour("red"), Colour("leaf-")}));
    EXPECT_EQ(Colors("subject paint=teal @test_autumn"), (std::vector{Colour("teal"), Colour("orange-")}));
    const Color trim = Colour("gold-");
    // A swap of leaf reaches through to the models used. Paint is declared by the subject itself,
    // so the first use keeps its default red although the pair has a paint of its own. The second
    // use hands that paint on by name: its first copy is blue and its second white.
    EXPECT_EQ(Colors("pair leaf=gold"),
              (std::vector{Colour("red"), trim, Colour("blue"), trim, Colour("white"), trim}));
    EXPECT_EQ(Colour("test_autumn.leaf"), Colour("orange"));
}

TEST_F(ModelsTest, PartsBecomeChildrenThatMirrorWithoutNegativeScale) {
    // The mirrored part yields two children, EarL and EarR. The left one lies at -1 * 2 = -2, and
    // its turn of 30 degrees becomes -30.
    Define(R"(
  part Head at 0 2 0 scale 2
    part Ear at 1 0 0 rot 0 0 30 mirror x
      box red 1 at 1 0 0
model earless
  part Head
    box red 1)");
    Load("[{name: Bunny, model: subject}]");

    const SceneObject &left = Named("Head/EarL"), &right = Named("Head/EarR");
    EXPECT_LT(Distance(left.Position(), {-2, 2, 0}), 1e-4f);
    EXPECT_LT(Angle(left.Rotation(), Euler(0, 0, -30)), 0.1f);
    // The scale of 2 goes into the mesh instead of the object: the box of size 1 becomes 2 * 2 * 2
    // = 8 in volume and its centre moves from 1 to 2 along x.
    EXPECT_EQ(left.WorldScale(), Vec3::ONE);
    EXPECT_NEAR(left.Get<MeshRenderer>()->mesh->LocalBounds().center.x, -2, 1e-4f);
    EXPECT_NEAR(right.Get<MeshRenderer>()->mesh->LocalBounds().center.x, 2, 1e-4f);
    EXPECT_NEAR(Volume(*left.Get<MeshRenderer>()->mesh), 8, 1e-3f);
    EXPECT_NEAR(Volume(Models::Merged("subject")), 16, 1e-3f);

    // Attaching another model reuses the child Head, so the count stays at 1. The ear, which the
    // new model lacks, loses its mesh but its object must live on, as the reference is still used
    // below.
    Models::Attach(Named("Bunny"), "earless");
    EXPECT_EQ(Named("Bunny").ChildCount(), 1);
    EXPECT_FALSE(left.Get<MeshRenderer>()->mesh);
}

TEST_F(ModelsTest, AFaultNamesItsLineAndSpoilsNoOtherModel) {
    const std::pair<const char*, const char*> cases[] = {
        {"box rde 1", ":2: there is no colour 'rde'"},
        {"blob red 1", ":2: 'blob' is not a shape"},
        {"box red 1 2", ":2: expected 'box COLOUR w h d'"},
        {"box red 1 at 1 2", ":2: the line ends where a number"},
        {"box red 1 at 1 2 3 4", ":2: one number too many"},
        {"box red 1 repeat 999 1 0 0 repeat 999 0 0 1", ":2: a line may make at most"},
        {"box red 1\n  box red 1", ":3: only a 'group' or a 'part'"},
        {"use nothing_at_all", ":2: there is no model 'nothing_at_all'"},
        {"use subject", ":2: 'subject' uses itself"},
        {"model subject", ":1: 'subject' is defined again at content/models/test.model:2"},
    };
    for (const auto& [lines, message] : cases) {
        // The sound model follows the faulty lines in the same file, so it shows that reading goes
        // on after a fault. Its lathe and ball have no extent, which must not count as an error
        // either.
        Define(fmt::format("{}\nmodel sound\nlathe red 0 0, 0 0\nball red 0\nbox red 1", lines));
        // Looking up the model is what raises the error; adding the file in Define does not.
        EXPECT_THAT([] { Models::Find("subject"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format("models/test.model{}", message))));
        EXPECT_NO_THROW(Models::Find("sound"));
    }
}

} // namespace
