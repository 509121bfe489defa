#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "interface/windows/NuvPopup.h"
#include "platform/physics/Physics.h"
#include "reliability/WholeGameTest.h"

namespace {

class LastDelivery : public WholeGameTest {
protected:
    /// From a fresh start, to the flight with its card read and the remote in hand.
    void StartFlight() {
        Launch();
        const Ref<NuvDelivery> flight = DataManager::GetDeliveryList().back();
        DataManager::SetCurrentDelivery(flight);
        RM::sceneManager->Play(flight->scene);
        ASSERT_TRUE(Reaches("scn_epilogue"));
        RM::levelSettings->OnCalendarComplete(); // The card is read.
        ASSERT_TRUE(RunUntil([] { return RM::nuvQuadcopterController->GetUIActive(); }, 3))
            << "the drone hands it over";
    }
};

int StoryLength() {
    return static_cast<int>(std::ranges::count_if(
        DataManager::GetDeliveryList(), [](const Ref<NuvDelivery>& delivery) { return delivery && !delivery->aside; }));
}

} // namespace

// Flown straight up the street at the height it lifts off to, the drone meets the frittle's ring under its hole. The
// camera rides the remote's target, which waits there for the drone instead of flying on and leaving it behind.
TEST_F(LastDelivery, ADroneThatTheFrittleHoldsBackStaysInView) {
    ASSERT_NO_FATAL_FAILURE(StartFlight());
    RunFor(2); // It lifts off.

    RM::nuvQuadcopterController->OnHoldUIButton(NuvQuadcopterController::BUTTON_FORWARD);
    RunFor(12);
    const Vector3 drone = Named("Drone").FindChild("Body")->Position();
    EXPECT_LT(drone.z, Named("Frittle").Position().z) << "the ring holds it back";
    const Vector3 seen = RM::mainCamera->WorldToViewportPoint(drone);
    EXPECT_GT(seen.z, 0) << "the drone is in front of the camera";
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
}

// Landing the drone is the end of the story: the save says so, the next run continues at the flight, and the level
// select then offers every delivery, the flight last.
TEST_F(LastDelivery, LandingTheDroneFinishesTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartFlight());
    const Ref<NuvDelivery> flight = DataManager::GetDeliveryList().back();
    ASSERT_EQ(flight->scene, "scn_epilogue");
    EXPECT_TRUE(flight->completesGame);
    EXPECT_FALSE(DataManager::GetGameComplete());
    RM::nuvQuadcopterController->OnHoldUIButton(NuvQuadcopterController::BUTTON_QUIT);
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing());
    RM::nuvpopup->OnPressYesButton();
    ASSERT_TRUE(Reaches("scn_credits"));
    EXPECT_TRUE(DataManager::GetGameComplete());

    Launch();
    EXPECT_TRUE(DataManager::GetGameComplete());
    EXPECT_EQ(DataManager::GetCurrentDeliveryData()->scene, "scn_epilogue") << "Continue goes back to the flight";
    const auto& listed = DataManager::GetDeliveryListLevelSelect();
    EXPECT_EQ(static_cast<int>(listed.size()), StoryLength());
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back()->scene, "scn_epilogue");
}

// Flown low beside the houses and turned to face the street, the drone would leave the camera that rides behind it in
// a wall: it comes in to the street's side of the wall instead.
TEST_F(LastDelivery, TheCameraBehindTheDroneStaysOutOfTheHouses) {
    ASSERT_NO_FATAL_FAILURE(StartFlight());

    SceneObject& target = *Named("Drone").FindChild("Target");
    const LayerMask walls = LayerMask::Of(Layers::Named("Scenery"));
    // Beside the tall house on the west side, facing east, and by the cottage on the east, facing west.
    for (const auto& [place, turn] : {std::pair{Vector3(-1, 2, 15), 90.0f}, {Vector3(4.5f, 2.2f, 40), -90.0f}}) {
        SCOPED_TRACE(fmt::format("at x {}", place.x));
        target.SetPose(place, Euler({0, turn, 0}));
        RunFor(3);
        const Vector3 eye = RM::mainCamera->Owner().Position();
        EXPECT_THAT(Physics::OverlapSphere(eye, 0.2f, walls, Triggers::Ignore), testing::IsEmpty());
        EXPECT_FALSE(Physics::Linecast(target.Position(), eye, walls, Triggers::Ignore)) << "with the drone in sight";
        EXPECT_GT(Distance(eye, target.Position()), 2) << "and still behind it";
    }
}
