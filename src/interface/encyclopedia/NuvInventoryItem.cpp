/*
 * Reads an item from its content node, fills in names that the node leaves out, and checks the
 * terms and the model while loading. Whether an ID is empty then decides if a text comes from its
 * term or from the literal. For display it either instantiates the prop or builds an object from
 * the model, scaled to a common size.
 */
#include "interface/encyclopedia/NuvInventoryItem.h"

#include "core/services/NuvAchievements.h"
#include "core/util/Utils.h"
#include "platform/geometry/Models.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "platform/text/Localization.h"

REGISTER_ASSET(NuvInventoryItem, "items",
               FIELDS(model, prop, propScaleFactor, propCenterOffset, itemName, itemNameID, itemDescription,
                      itemDescriptionID, storeItemPrice, storeState, achievementID));

namespace {

std::string TermOf(const std::string& id) {
    return "Inventory/" + id;
}

/// Of the smallest ball with that centre that holds the mesh.
float DiameterAbout(Vector3 center, const Mesh& mesh) {
    // Starts above 0 so that an empty mesh, or one whose points all lie on the centre, still gives
    // `CreateProp` something to divide by.
    float radius = 0.001f;
    for (const Vertex& vertex : mesh.vertices)
        radius = std::max(radius, Length(vertex.position - center));
    return 2 * radius;
}

} // namespace

void NuvInventoryItem::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this);
    // The fields have default texts, so only the node can tell a missing key from a given one.
    const auto gives = [&](std::string_view key) { return node.IsMap() && node.Find(key); };
    // An asset "lamp" that gives none of these keys is named "lamp", with the terms
    // "Inventory/lamp" and "Inventory/lamp_desc". A given `itemName` turns this off, so its
    // literals stand unless IDs are given too.
    if (!AssetName().empty() && !gives("itemName")) {
        itemName = AssetName();
        if (!gives("itemNameID"))
            itemNameID = AssetName();
        if (!gives("itemDescription") && !gives("itemDescriptionID"))
            itemDescriptionID = itemNameID + "_desc";
    }

    for (const std::string& id : {itemNameID, itemDescriptionID})
        if (!id.empty() && !Localization::HasTerm(TermOf(id)))
            node.Fail(fmt::format("there is no term '{}'", TermOf(id)));
    // Only the part before the first space is looked up: "lamp red" needs a model "lamp". Without
    // a space the whole string is taken.
    if (!prop && !Models::Exists(model.substr(0, model.find(' '))))
        node.Fail(fmt::format("there is no model '{}', and no prop", model));
}

std::string NuvInventoryItem::GetLocalizedItemName() const {
    if (HasLocalizedItemName())
        return GetLocalizedString(TermOf(itemNameID));
    Log::Warning("Using non-localized item name: {}", itemName);
    return itemName;
}

std::string NuvInventoryItem::GetLocalizedItemDescription() const {
    return HasLocalizedItemDescription() ? GetLocalizedString(TermOf(itemDescriptionID)) : itemDescription;
}

std::string NuvInventoryItem::GetLocalizedString(std::string_view id) {
    return Utils::GetLoc(id);
}

SceneObject& NuvInventoryItem::CreateProp(SceneObject& parent) const {
    if (prop)
        return World::Instantiate(prop, parent.Position(), parent.Rotation(), parent);

    Mesh& mesh = Models::Merged(model);
    const Vector3 center = mesh.LocalBounds().center;
    const float fit = 1 / DiameterAbout(center, mesh);
    SceneObject& instance = World::Create(itemName, parent);
    // The fit is kept on a child, so that the caller can place and scale the returned object
    // without undoing it.
    SceneObject& fitted = World::Create("Model", instance);
    fitted.SetLocalScale(Vec3::ONE * fit);
    // The offset is scaled as well, because a local position is applied after the scale. A centre
    // at height 2 with a fit of 0.25 needs a shift of -0.5.
    fitted.SetLocalPosition(-center * fit);
    fitted.Add<MeshRenderer>().mesh = mesh;
    return instance;
}

void NuvInventoryItem::AdvanceAchievement() const {
    if (!achievementID.empty())
        NuvAchievements::UpdateAchievement(achievementID);
}
