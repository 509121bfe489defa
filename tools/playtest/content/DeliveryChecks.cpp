/*
 * Tests the story's deliveries against the scenes, terms and dialogue that they refer to, and logs
 * an error for what does not fit. CheckDeliveries first looks for entries and scene files that the
 * list leaves out, then walks the list in order with one short-lived DeliveryCheck for each
 * delivery. The order matters, since each check is handed the last delivery before it that is not
 * an aside, whose name leads to the hub block that comes between the two. A failed requirement is
 * only logged and the checks go on, so one run can show many errors.
 */
#include "playtest/content/DeliveryChecks.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/services/NuvRichPresence.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"

namespace {

/// The scenes of the story that are not deliveries, and so need none to name them.
constexpr std::string_view STORY_SCENES[] = {
    "Loader",       // Boot, and the cue bank's first load
    "titlescreen",  // the title menu
    "hud",          // laid over every other scene
    "particles",    // likewise
    "results",      // after each delivery but the last
    "underground",  // the hub, which plays the lead-in to the next delivery
    "scn_credits",  // after the last
    "level_select", // the developers' level list
};

// Keeps references to the delivery and to its content entry, so both must outlive it.
// CheckDeliveries uses it as a temporary within one pass of its loop.
class DeliveryCheck {
public:
    // `previous` is null when no delivery of the story comes before this one. The entry is looked
    // up here because the complaints take their file and line from it.
    DeliveryCheck(const NuvDelivery& delivery, const NuvDelivery* previous)
        : _delivery(delivery), _previous(previous),
          _file(PerRun<ContentStore>().Entry(TypeOf<NuvDelivery>().folder, delivery.AssetName(), nullptr)) {}

    void Check() const {
        for (const std::string& scene : {_delivery.scene, _delivery.nextScene})
            Require(Scenes::Exists(scene), fmt::format("names the scene '{}', which does not exist", scene));
        RequireTerm(_delivery.customerLocationID, "the name of its place on the location card");
        Require(NuvRichPresence::Setting::None != _delivery.richPresenceSetting, "has no richPresenceSetting");
        // The term is looked up only for a real setting, so a missing setting gives one error and
        // not two.
        if (_delivery.richPresenceSetting != NuvRichPresence::Setting::None)
            RequireTerm(NuvRichPresence::LocID(_delivery.richPresenceSetting), "what a friend's list says");
        // An aside stops here: the actor, thumbnail, falling figure and lead-in below are not
        // asked of it.
        if (_delivery.aside) {
            CheckLeadsBack();
            return;
        }
        if (!_delivery.levelSelectID.empty())
            RequireTerm(_delivery.levelSelectID, "its name in the level select");
        // An empty ID is allowed. Otherwise five terms must exist, the bare one and four for kinds
        // of input: the ID 'Open' needs 'Menus/Open', 'Menus/Open_COMBINED_TOUCH' and so on.
        if (!_delivery.cardActionID.empty())
            for (const std::string_view ending :
                 {"", "_COMBINED_TOUCH", "_COMBINED_PC", "_COMBINED_GAMEPAD", "_COMBINED_KEYBOARD"})
                Require(Localization::HasTerm(fmt::format("Menus/{}{}", _delivery.cardActionID, ending)),
                        fmt::format("has no term 'Menus/{}{}' for what its card does", _delivery.cardActionID, ending));
        Require(_delivery.actor != nullptr, "has no actor, the customer that the location card names");
        if (_delivery.actor)
            Require(Localization::HasTerm("Actors/" + _delivery.actor->nameID),
                    fmt::format("has the actor '{}', whose name has no term", _delivery.actor->AssetName()));
        Require(_delivery.levelThumbnail != nullptr, "has no levelThumbnail for the level select");
        Require(_delivery.customerFallingPrefab != nullptr, "has no customerFallingPrefab, the figure that falls");
        // This holds as well when there is no prefab, since the line above has already reported
        // that.
        Require(!_delivery.customerFallingPrefab ||
                    !_delivery.customerFallingPrefab->GetInChildren<Rigidbody>(Search::All),
                "has a falling figure that is more than a model");
        CheckLeadIn();
    }

private:
    /// An aside has no customer, no picture in the level select and no lead-in: only a way back into the story.
    void CheckLeadsBack() const {
        const std::vector<Ref<NuvDelivery>>& list = NuvDeliveryEditor::Load().deliveryList;
        // Other asides do not count as a way back, so two asides that lead to each other both
        // fail.
        Require(std::ranges::any_of(list,
                                    [&](const Ref<NuvDelivery>& other) {
                                        return !other->aside && other->scene == _delivery.nextScene;
                                    }),
                fmt::format("is an aside, so its nextScene '{}' must be the scene of a delivery of the story",
                            _delivery.nextScene));
    }

    void CheckLeadIn() const {
        if (!_previous)
            return;
        // The block is named after the delivery just played, not the one it leads to.
        const std::string name = NuvDeliveryEditor::HUB_BLOCKS + ContentStore::LastName(_previous->AssetName());
        const Ref<NuvDialogBlock> block = _delivery.messageBeforePlay;
        const Node* written = _file.Find("messageBeforePlay");
        // Leaving the field out altogether is an error, while a field that is written but gives no
        // block is accepted by the next test.
        if (!block && !written) {
            Require(false, fmt::format("follows '{}', but the hub has no block '{}' to lead into it",
                                       _previous->AssetName(), name));
            return;
        }
        if (!block)
            return;
        const std::vector<NuvDialogItem>& items = block->items;
        // The delivery is compared by address, so the step must refer to this very object and not
        // to one that merely shares its name.
        const bool leadsHere = std::ranges::any_of(items, [&](const NuvDialogItem& item) {
            return item.type == NuvDialogItem::Type::SceneChange && item.delivery.Get() == &_delivery;
        });
        if (!leadsHere) {
            // The error points at the block's own file if there is one under the expected name,
            // and otherwise at the delivery's.
            const Node* blockFile = PerRun<ContentStore>().FindEntry(TypeOf<NuvDialogBlock>().folder, name);
            Log::Error("{}: the hub block '{}' must end with 'delivery: {}', which follows '{}' in the list",
                       blockFile ? blockFile->Where() : _file.Where(), name, _delivery.AssetName(),
                       _previous->AssetName());
        }
    }

    void RequireTerm(const std::string& id, std::string_view what) const {
        Require(Localization::HasTerm("Levels/" + id), fmt::format("has no term 'Levels/{}' for {}", id, what));
    }

    // This returns after logging, so callers must still guard a pointer before using it. The
    // complaint is also formatted before the test, so its arguments must be valid even when the
    // requirement holds.
    void Require(bool holds, std::string_view complaint) const {
        if (!holds)
            Log::Error("{}: '{}' {}", _file.Where(), _delivery.AssetName(), complaint);
    }

    const NuvDelivery& _delivery;
    const NuvDelivery* _previous;
    const Node& _file;
};

void CheckEveryDeliveryIsListed(const std::vector<Ref<NuvDelivery>>& list) {
    const std::string_view folder = TypeOf<NuvDelivery>().folder;
    for (const std::string& name : Content::List(folder))
        if (std::ranges::none_of(list, [&](Ref<NuvDelivery> delivery) { return delivery->AssetName() == name; }))
            Log::Error("{}: '{}' is not in the list of content/templates/DeliveryEditor.yaml, so no one can play it",
                       PerRun<ContentStore>().Entry(folder, name, nullptr).Where(), name);
}

void CheckEverySceneIsNamed(const std::vector<Ref<NuvDelivery>>& list) {
    for (const std::string& path : Content::Files(ContentStore::SCENES)) {
        std::string scene = ContentStore::LastName(path);
        // Cuts the ending off by length: 'hud.yaml' has 8 characters and the ending 5, which
        // leaves 'hud'. This counts on the listed paths ending in '.yaml'.
        scene.resize(scene.size() - std::string_view(".yaml").size());
        const bool named = std::ranges::any_of(list, [&](Ref<NuvDelivery> d) { return d->scene == scene; });
        if (!named && std::ranges::find(STORY_SCENES, scene) == std::end(STORY_SCENES))
            Log::Error("content/{}:1: no delivery names the scene '{}'", path, scene);
    }
}

} // namespace

void CheckDeliveries() {
    const std::vector<Ref<NuvDelivery>>& list = NuvDeliveryEditor::Load().deliveryList;
    CheckEveryDeliveryIsListed(list);
    CheckEverySceneIsNamed(list);
    const NuvDelivery* previous = nullptr;
    for (const Ref<NuvDelivery> delivery : list) {
        DeliveryCheck(*delivery, previous).Check();
        // An aside never becomes the previous delivery: in a list of A, an aside and C, the
        // lead-in to C is looked for under the name of A.
        if (!delivery->aside)
            previous = delivery.Get();
    }
}
