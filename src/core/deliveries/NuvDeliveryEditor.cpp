/*
 * Turns the ordered list into the fields that follow from it. `Read` loads the list and then walks
 * it once, giving each delivery of the story its position, ending, next scene and lead-in, while
 * asides get a smaller set and are passed over when neighbours are worked out. `Derivation` sets
 * each value and compares it with what the delivery's file says. The index queries rely on the
 * fields filled in by that walk.
 */
#include "core/deliveries/NuvDeliveryEditor.h"

#include "core/deliveries/NuvDelivery.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/Register.h"

#include <ranges>

REGISTER_COMPONENT(NuvDeliveryEditor, FIELDS(deliveryList));

namespace {

/// Sets a field that follows from the list, and complains where the delivery's file says otherwise.
class Derivation {
public:
    // `_file` is null when the store has no entry for the delivery; the fields are then set
    // without any comparison.
    explicit Derivation(const NuvDelivery& delivery)
        : _delivery(delivery),
          _file(PerRun<ContentStore>().FindEntry(TypeOf<NuvDelivery>().folder, delivery.AssetName())) {}

    template <class T>
    void Set(std::string_view fieldName, T& field, T derived, std::string_view reason) const {
        // The derived value wins in either case. An error is logged only if the file writes the
        // field and the value differs, so a written value that agrees passes silently.
        if (const Node* written = _file ? _file->Find(fieldName) : nullptr; written && field != derived)
            Log::Error("{}: '{}' {}, so its {} follows from the list: leave it out", written->Where(),
                       _delivery.AssetName(), reason, fieldName);
        field = std::move(derived);
    }

    /// Written as `none`, the lead-in is left out on purpose.
    bool LeftOut(std::string_view fieldName) const {
        const Node* written = _file ? _file->Find(fieldName) : nullptr;
        return written && written->IsScalar() && written->AsString() == "none";
    }

private:
    const NuvDelivery& _delivery;
    const Node* _file;
};

// `previous` is the story delivery before this one, or null for the first, which therefore gets no
// lead-in. `isLast` decides both the ending flag and the next scene, so the two cannot disagree.
void FillIn(NuvDelivery& delivery, int position, const NuvDelivery* previous, bool isLast) {
    const Derivation derive(delivery);
    derive.Set("index", delivery.index, position, fmt::format("is at position {}", position));
    derive.Set("completesGame", delivery.completesGame, isLast,
               isLast ? "is the last delivery" : "is not the last delivery");
    derive.Set("nextScene", delivery.nextScene,
               std::string(isLast ? NuvDeliveryEditor::AFTER_THE_LAST : NuvDeliveryEditor::BETWEEN_DELIVERIES),
               isLast ? "is the last delivery" : "is not the last delivery");

    if (!previous || derive.LeftOut("messageBeforePlay"))
        return;
    // Only the last part of the previous delivery's name is used: if that is "park", the block
    // looked for is "hub/park".
    const std::string block = NuvDeliveryEditor::HUB_BLOCKS + ContentStore::LastName(previous->AssetName());
    // Checking first makes a missing hub block an ordinary case that yields null. The null still
    // goes through `Set`, which clears a lead-in named in the file and logs the disagreement.
    Ref<NuvDialogBlock> leadIn =
        Content::Exists(TypeOf<NuvDialogBlock>().folder, block) ? Content::Load<NuvDialogBlock>(block) : nullptr;
    derive.Set("messageBeforePlay", delivery.messageBeforePlay, leadIn,
               fmt::format("follows '{}'", previous->AssetName()));
}

/// An aside keeps its own way on, and is neither the last of the story nor led into from the hub.
void FillInAside(NuvDelivery& delivery, int position) {
    const Derivation derive(delivery);
    derive.Set("index", delivery.index, position, fmt::format("is at position {}", position));
    derive.Set("completesGame", delivery.completesGame, false, "is an aside");
    derive.Set("appearInLevelSelect", delivery.appearInLevelSelect, false, "is an aside");
    // An aside's way back cannot be worked out from its position, so it has to be written. When it
    // is empty this is logged and reading goes on.
    if (delivery.nextScene.empty())
        Log::Error("{}: the aside '{}' must say in 'nextScene' where it leads back to",
                   PerRun<ContentStore>().Entry(TypeOf<NuvDelivery>().folder, delivery.AssetName(), nullptr).Where(),
                   delivery.AssetName());
}

} // namespace

// Returns the component on the template itself, not a copy. A missing template and a template
// without this component end in the same error.
const NuvDeliveryEditor& NuvDeliveryEditor::Load() {
    const Ref<SceneObject> holder = Content::Template("DeliveryEditor");
    const Ref<NuvDeliveryEditor> editor = holder ? holder->Get<NuvDeliveryEditor>() : nullptr;
    if (!editor)
        throw ContentError("content/templates/DeliveryEditor.yaml:1: the list of deliveries could not be loaded");
    return *editor;
}

std::map<std::string, int> NuvDeliveryEditor::GetDict() const {
    std::map<std::string, int> indexByScene;
    // If several deliveries share a scene, the one latest in the list gives the index.
    for (const Ref<NuvDelivery> delivery : deliveryList)
        indexByScene[delivery->scene] = delivery->index;
    return indexByScene;
}

void NuvDeliveryEditor::Read(const Node& node, Reader& reader) {
    // Must come first, since everything below works on the list that this fills.
    reader.ReadFields(node, *this);
    // Searches from the back, past empty entries and asides. In a list of A, B and an aside X, B
    // is the last delivery and completes the game, although X stands after it.
    const auto last = std::ranges::find_if(deliveryList | std::views::reverse, [](const Ref<NuvDelivery>& delivery) {
        return delivery && !delivery->aside;
    });
    const NuvDelivery* previous = nullptr;
    for (std::size_t position = 0; position < deliveryList.size(); ++position) {
        NuvDelivery* delivery = deliveryList[position].Get();
        // An empty entry is skipped but still takes up its position, so the indices after it match
        // the list.
        if (!delivery)
            continue;
        if (delivery->aside) {
            FillInAside(*delivery, static_cast<int>(position));
            continue;
        }
        FillIn(*delivery, static_cast<int>(position), previous, last != deliveryList.rend() && last->Get() == delivery);
        // Not reached for an aside, so for A, an aside X and then B, the delivery before B is A,
        // and B's lead-in is named after A.
        previous = delivery;
    }
}

int NuvDeliveryEditor::GetIndexAfter(const NuvDelivery& delivery) const {
    const auto isScene = [&](const Ref<NuvDelivery>& other) {
        return other && !other->aside && other->scene == delivery.nextScene;
    };
    // An aside goes back to the story delivery whose scene is its `nextScene`. If none has that
    // scene, it is treated by position like the others.
    if (delivery.aside)
        if (const auto back = std::ranges::find_if(deliveryList, isScene); back != deliveryList.end())
            return (*back)->index;
    // With a delivery at 3 and asides at 4 and 5, this gives 6. The bound is tested before the
    // entry is read, so the walk can end at the list's size.
    int next = delivery.index + 1;
    while (next < static_cast<int>(deliveryList.size()) && deliveryList[next] && deliveryList[next]->aside)
        ++next;
    return next;
}

int NuvDeliveryEditor::GetIndexBefore(int index) const {
    // An index past the end is brought back first: with 10 entries, 12 starts the search at 9. For
    // an index of 0 or less the loop does not run.
    for (int before = std::min(index, static_cast<int>(deliveryList.size())) - 1; before >= 0; --before)
        if (deliveryList[before] && !deliveryList[before]->aside)
            return before;
    return 0;
}
