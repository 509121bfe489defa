/*
 * Starts the game again on a copy of a save and has a robot press Continue, to tell whether that
 * leads where it should. It records the progress held at the title, then follows the scenes to the
 * expected delivery and, from an aside, on to the next one. What goes wrong on the way ends up in
 * `fault`, be it a wrong scene, a logged warning or an exception.
 */
#include "playtest/Continuation.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "interface/title/NuvTitleScreen.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playthrough.h"
#include "playtest/robot/Robot.h"

#include <fmt/core.h>

namespace {

/// Of game time, from the first title card to the delivery, and on through an aside.
constexpr float CONTINUE_SECONDS = 300;

// Null for a scene that is in no delivery, which is how the robot's waits tell that they have not
// arrived.
Ref<NuvDelivery> DeliveryOf(const std::string& scene) {
    for (const Ref<NuvDelivery> delivery : NuvDeliveryEditor::Load().deliveryList)
        if (delivery->scene == scene)
            return delivery;
    return nullptr;
}

bool IsTitleShown() {
    return RM::titleScreen && RM::titleScreen->titleScreenHolder->IsActive();
}

} // namespace

Continuation Continuation::From(const Options& options, const std::filesystem::path& folder,
                                const std::string& expected) {
    Continuation continued;
    try {
        // The run saves into the copy, so the save in `folder` stays as it was. Declared before
        // the playthrough, the copy also outlives it.
        const TemporaryFolder copy;
        // A run that was killed before its first save has not made its folder.
        if (std::filesystem::exists(folder))
            std::filesystem::copy(folder, copy.Path(), std::filesystem::copy_options::recursive);
        Options again = options;
        again.saveFolder = copy.Path();
        if (std::filesystem::exists(copy.Path() / "cloud"))
            again.cloudFolder = copy.Path() / "cloud";
        Playthrough playthrough(again);
        playthrough.timeLimit = CONTINUE_SECONDS;
        playthrough.Begin("");
        Robot robot(playthrough);
        const auto inDelivery = [] { return DeliveryOf(Scenes::ActiveName()) != nullptr; };
        // Before the title's popups can change it.
        robot.PressOnUntil(IsTitleShown);
        continued.progress = SerializerHelper<GameSaveData>::ObjectToXml(DataManager::gameData());
        // With no delivery expected, Continue is only looked at, not pressed, and `scene` stays
        // empty.
        if (expected.empty()) {
            if (RM::titleScreen->buttonContinue->Owner().IsActive())
                continued.fault = "the title offers Continue, though the save has not begun";
        } else {
            robot.PressFor("OnPressButtonContinue");
            robot.PressOnUntil(inDelivery);
            continued.scene = Scenes::ActiveName();
            if (continued.scene != expected)
                continued.fault = fmt::format("Continue led to {}, not {}", continued.scene, expected);
            else if (const Ref<NuvDelivery> aside = DeliveryOf(expected); aside->aside) {
                // The aside is a delivery itself, so the wait asks for a different one. Scenes in
                // between that are no delivery are passed over.
                robot.PressOnUntil([&] { return inDelivery() && Scenes::ActiveName() != expected; });
                if (Scenes::ActiveName() != aside->nextScene)
                    continued.fault =
                        fmt::format("{} led on to {}, not {}", expected, Scenes::ActiveName(), aside->nextScene);
            }
        }
        // The count is reported only when there is no more telling fault to keep.
        if (continued.fault.empty() && playthrough.Faults() > 0)
            continued.fault = fmt::format("the game logged {} warnings or errors on the way", playthrough.Faults());
    } catch (const std::exception& stall) {
        // Fields filled before the throw are kept: a stall after the title still returns
        // `progress`.
        continued.fault = fmt::format("Continue got nowhere: {}", stall.what());
    }
    return continued;
}
