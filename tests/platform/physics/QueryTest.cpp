/*
 * Asks the physics world about rays, swept spheres and overlaps, and checks that meshes, hulls and
 * thin or huge colliders hold what rests on them or is pushed at them. Rays mostly come from
 * DownAt, which starts at y = 10, so a hit's distance is 10 minus its height. AddTent supplies a
 * small mesh whose heights, normals and triangle numbers can be worked out by hand.
 */
#include "PhysicsTest.h"

#include "platform/physics/colliders/MeshCollider.h"

class QueryTest : public PhysicsTest {
protected:
    /// A tent, 2 wide and 1 high, whose two sides face outward.
    MeshCollider& AddTent(std::string_view name) {
        for (Vector3 corner : {Vector3(-1, 0, -1), {-1, 0, 1}, {0, 1, 1}, {0, 1, -1}, {1, 0, 1}, {1, 0, -1}})
            _tent.vertices.push_back({corner});
        // Two triangles for each side. The left side has numbers 0 and 1, the right side 2 and 3,
        // and the winding decides which way they face.
        _tent.indices = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
        _tent.MarkChanged();
        auto& collider = Named(name).Add<MeshCollider>();
        collider.mesh = _tent;
        return collider;
    }

    static Ray DownAt(float x, float z = 0) { return {{x, 10, z}, Vec3::DOWN}; }

private:
    Mesh _tent;
};

TEST_F(QueryTest, CastsHitEveryShapeExactly) {
    // The expected height and normal at x = 0.6. On a circle of radius 1 the height is sqrt(1 -
    // 0.36) = 0.8, and the capsule's upper cap is centred at y = 1, which gives 1.8.
    const std::tuple<const char*, float, Vector3> cases[] = {
        {"BoxCollider: {size: [500, 2, 500]}", 1, Vec3::UP},
        {"SphereCollider: {radius: 1}", 0.8f, {0.6f, 0.8f, 0}},
        {"CapsuleCollider: {radius: 1, height: 4}", 1.8f, {0.6f, 0.8f, 0}},
        {"CylinderCollider: {radius: 1, axis: Z}", 0.8f, {0.6f, 0.8f, 0}}};
    for (auto [shape, height, normal] : cases) {
        SCOPED_TRACE(shape);
        Load(fmt::format("- {{name: A, {}}}", shape));
        const auto hit = Physics::Raycast(DownAt(0.6f));
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(Vector3(0.6f, height, 0), 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(normal, 0.02f));
        // A range that ends 0.01 before the surface must find nothing.
        EXPECT_FALSE(Physics::Raycast(DownAt(0.6f), hit->distance - 0.01f));
        // Straight above the middle the ball touches at its lowest point, so it stops one radius
        // earlier than the ray. For the sphere that is 8.5 against 9.
        EXPECT_NEAR(Physics::SphereCast(DownAt(0), 0.5f).value().distance, Physics::Raycast(DownAt(0))->distance - 0.5f,
                    1e-3f);
    }
}

TEST_F(QueryTest, CastsSkipWhatTheyStartInsideAndWhatTheyAreToldTo) {
    LoadOnGround(R"(
- {name: Around, at: [0, 10, 0], BoxCollider: {}}
- {name: Hidden, at: [0, 7, 0], layer: IgnoreRaycast, BoxCollider: {}}
- {name: Zone, at: [0, 5, 0], BoxCollider: {isTrigger: true}}
- {name: Rim, layer: Hole, RimCollider: {radius: 0, level: 3}})");
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->Owner().Name() : ""; };
    // The ray starts inside Around and passes Hidden, whose layer rays leave out by default. The
    // trigger Zone does count as a hit.
    EXPECT_EQ(nameOf(Physics::Raycast(DownAt(0))), "Zone");
    // The ball spans x from 0.4 to 1, so it starts overlapping Around's side at 0.5, skips it, and
    // catches Zone's edge.
    EXPECT_EQ(nameOf(Physics::SphereCast(DownAt(0.7f), 0.3f)), "Zone");
    EXPECT_EQ(nameOf(Physics::Raycast(DownAt(0.1f), 99, Physics::DEFAULT_RAY_LAYERS, Triggers::Ignore)), "Ground");
    EXPECT_EQ(nameOf(Physics::Linecast({0, 9, 0}, {0, 6, 0}, LayerMask::All())), "Hidden");
    EXPECT_EQ(Physics::RaycastAll(DownAt(0)).size(), 2u);
    // The ball reaches from y = 5.4 to 6.6 and so touches Zone's top at 5.5 and Hidden's bottom at
    // 6.5. Overlaps find Hidden without being asked for its layer.
    EXPECT_EQ(Physics::OverlapSphere({0, 6, 0}, 0.6f).size(), 2u);
    // Both box edges are 0.5 away sideways and 0.5 in height, so 0.71 in all, beyond the radius of
    // 0.6. A test of bounding boxes alone would report them.
    EXPECT_EQ(Physics::OverlapSphere({1, 6, 0}, 0.6f).size(), 0u);
}

TEST_F(QueryTest, ChangesShowAtOnceEvenInAPause) {
    Load("- {name: Holder, children: [{name: A, Rigidbody: {useGravity: false}, BoxCollider: {}}]}");
    Time::SetScale(0);
    Named("Holder").SetPosition({20, 0, 0});
    EXPECT_FALSE(Physics::Raycast(DownAt(0)));
    EXPECT_TRUE(Physics::Raycast(DownAt(20)));
    Named("Holder").SetLocalScale({-9, 1, 1});
    // Nine wide around x = 20, the box now reaches 24.5. The negative scale mirrors it, but its
    // bounds must keep a positive size, even once it is disabled.
    EXPECT_TRUE(Physics::Raycast(DownAt(24)));
    Named<Collider>("A").SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(DownAt(24)));
    EXPECT_THAT(Named<Collider>("A").WorldBounds().Size(), IsNear(Vector3(9, 1, 1), 1e-4f));
}

TEST_F(QueryTest, AMeshReportsItsTriangleAndAHullDoesNot) {
    Load("- {name: Tent, scale: [2, 1, 1]}");
    MeshCollider& tent = AddTent("Tent");
    const RayHit hit = Physics::Raycast(DownAt(1, -0.9f)).value();
    // With the tent stretched to twice its width, x = 1 is halfway down the right side, at height
    // 0.5. The side's diagonal crosses z = 0 there, so z = -0.9 falls in triangle 3 and not in 2.
    EXPECT_EQ(hit.triangle, 3);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_THAT(hit.normal, IsNear(Normalized(Vector3(1, 2, 0)), 1e-3f));
    // The ball meets the ridge at y = 1 with its centre at 1.5.
    EXPECT_NEAR(Physics::SphereCast(DownAt(0), 0.5f).value().distance, 8.5f, 0.01f);

    tent.convex = true;
    RunFrames();
    EXPECT_EQ(Physics::Raycast(DownAt(1)).value().triangle, -1);
    EXPECT_NEAR(Physics::Raycast(DownAt(1)).value().point.y, 0.5f, 0.02f);
}

TEST_F(QueryTest, AOneWayMeshStopsOnlyWhatComesFromTheFront) {
    Load(R"(
- {name: Tent, scale: 4}
- {name: Above, at: [2, 5, 2], Rigidbody: {useGravity: false, freezePosition: xz}, SphereCollider: {}}
- {name: Below, at: [2, -1, -2], Rigidbody: {useGravity: false, freezePosition: xz}, SphereCollider: {}})");
    AddTent("Tent").oneWay = true;
    BodyOf("Above").SetVelocity({0, -20, 0});
    BodyOf("Below").SetVelocity({0, 20, 0});
    RunFor(1);
    // The slope is at height 2 there, and a ball of radius 0.5 on 45 degrees has its centre 0.5 *
    // sqrt(2) = 0.71 above it. Its frozen x and z keep it from sliding off.
    EXPECT_NEAR(HeightOf("Above"), 2.7f, 0.2f);
    // It meets the side from within and flies on, from -1 at 20 units/s to about 19.
    EXPECT_GT(HeightOf("Below"), 15);
}

TEST_F(QueryTest, NothingIsSqueezedThroughAWall) {
    const char* walls[] = {"scale: 110, MeshCollider: {mesh: camera_wall, oneWay: true}",
                           "BoxCollider: {size: [60, 30, 0.5], center: [0, 0, 0.25]}"};
    const char* shapes[] = {"BoxCollider: {size: [1.9, 1, 0.24]}", "BoxCollider: {size: 0.2}",
                            "SphereCollider: {radius: 0.15}", "CapsuleCollider: {radius: 0.1, height: 1}"};
    for (const char* wall : walls) {
        for (const char* shape : shapes) {
            LoadOnGround(fmt::format(R"(
- {{name: Wall, {}}}
- {{name: Plough, at: [3, 1, -5], turn: 15, BoxCollider: {{size: [4, 2, 4]}}}}
- {{name: Thing, at: [3, 0.5, -1.5], Rigidbody: {{}}, {}}})",
                                     wall, shape));
            // The plough's centre goes from z = -5 to -1 and back, so its front passes beyond the
            // wall at z = 0 with the thing caught between them. The thing has to give way sideways
            // or upwards.
            for (const float stride : {0.1f, -0.1f}) {
                for (int frame = 0; frame < 40; ++frame) {
                    Named("Plough").Translate({0, 0, stride});
                    RunFrames();
                }
                RunFor(1);
            }
            EXPECT_LT(Named("Thing").Position().z, 0) << shape << " against " << wall;
        }
    }
}

TEST_F(QueryTest, AMeshOnABodyRestsOnTheGroundAndOnTheRimAsItsHull) {
    LoadOnGround("- {name: Tent, at: [0, 1, 0], Rigidbody: {}}\n- {name: Rim, layer: Hole, RimCollider: {}}");
    AddTent("Tent");
    for (const char* layer : {"Default", "Fall"}) {
        Named("Tent").SetLayer(Layers::Named(layer));
        RunFor(3);
        // The tent's pivot lies at its base, so resting means y = 0 both times. On the Fall layer
        // the ground no longer carries it, and the rim has to.
        EXPECT_THAT(Named("Tent").Position(), IsNear(Vec3::ZERO, 0.08f)) << layer;
        EXPECT_TRUE(BodyOf("Tent").IsSleeping()) << layer;
    }
    // The wider opening no longer holds the tent up.
    Named("Rim").SetLocalScale({2, 1, 2});
    RunFor(1);
    EXPECT_LT(HeightOf("Tent"), -3);
}

TEST_F(QueryTest, HugeFloorsAndWallsHoldSmallThingsAnywhere) {
    const char* floors[] = {"at: [0, -0.5, 0], BoxCollider: {size: [600, 1, 600]}",
                            "turn: [90, 0, 0], scale: 110, MeshCollider: {mesh: camera_wall, oneWay: true}"};
    const char* shapes[] = {"BoxCollider: {size: 0.2}", "SphereCollider: {radius: 0.1}",
                            "CylinderCollider: {radius: 0.15, height: 0.2}",
                            "CylinderCollider: {radius: 0.1, height: 0.6, axis: Z}",
                            "CapsuleCollider: {radius: 0.1, height: 0.6, axis: X}"};
    for (const char* floor : floors) {
        for (const char* shape : shapes) {
            std::string scene = fmt::format("- {{name: Floor, {}}}", floor);
            for (int i = 0; i < 20; ++i)
                scene += fmt::format("\n- {{name: A, at: [{}, {}, {}], turn: {}, Rigidbody: {{angularDrag: 2}}, {}}}",
                                     3.1f * i - 30, 0.2f + i, 11 - 1.7f * i, 13 * i, shape);
            Load(scene);
            RunFor(8);
            int astray = 0, awake = 0;
            World::ForEachRunning<Rigidbody>([&](Rigidbody& body) {
                // Each shape comes to lie with its centre about 0.1 above the floor, and heights
                // from 0.05 to 0.17 pass. One that sank in, fell through or stayed propped up
                // counts as astray.
                astray += std::abs(body.Owner().Position().y - 0.11f) > 0.06f;
                awake += !body.IsSleeping();
            });
            EXPECT_EQ(astray, 0) << floor << " under " << shape;
            EXPECT_EQ(awake, 0) << floor << " under " << shape;
        }
    }
}
