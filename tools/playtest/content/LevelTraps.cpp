/*
 * Searches a loaded scene for set-ups that would go wrong in play, and logs each at the line of
 * the scene's file that places the object. CheckSceneTraps builds one SceneTraps, whose
 * constructor gathers the objects under the roots into a flat list that the later searches share.
 * Some checks run on all scenes, while those for a level run only where LevelSettings has a
 * delivery and there is something to swallow. The file's nodes are read beside the live objects,
 * both to find lines and to tell which objects came from the same line.
 */
#include "playtest/content/LevelTraps.h"

#include "core/Layer.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/level/LevelSettings.h"
#include "dialogue/script/NuvDialogActor.h"
#include "hole/FallState.h"
#include "hole/falling/FallStateGroup.h"
#include "hole/falling/FallStateSetManager.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "platform/audio/Audio.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/geometry/Models.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/sound/MusicManager.h"
#include "presentation/sound/MusicTrack.h"

#include <map>
#include <set>

namespace {

constexpr const char* DEVELOPER_ONLY[] = {"Vacuum",        "MusicTester", "TestIfInCam",      "DataManagerTester",
                                          "CameraManager", "PropPromo",   "PropPromoManager", "PromoStreamerAnimator"};
constexpr const char* LEVEL_NEEDS[] = {"RegisterCamera", "CameraLevelBoundaries", "MusicManager"};
/// What these are on may never reach the hole.
constexpr const char* PERISHABLE[] = {"Crate", "CoffeeMug", "BreakApart"};

/// The line that names the object, or the nearest one above it that the scene's file does name.
const Node* FindPlace(const Node& list, const SceneObject& object) {
    for (const Node& node : list.Items()) {
        // A node's own name goes before its template's: one with the name 'Barn' that uses
        // 'Props/Shed' is matched as 'Barn' alone. The first match in file order wins, so objects
        // that share a name also share that line.
        const Node* name = node.Find("name") ? node.Find("name") : node.Find("use");
        if (name && ContentStore::LastName(name->AsString()) == object.Name())
            return &node;
        if (const Node* children = node.Find("children"))
            if (const Node* found = FindPlace(*children, object))
                return found;
    }
    return nullptr;
}

/// The first `field` of a `component` that the file gives, wherever in it that is.
const Node* FindField(const Node& node, std::string_view component, std::string_view field) {
    // A component that is given without the field does not end the search, which goes on into the
    // nodes inside and after it.
    if (node.IsMap())
        if (const Node* given = node.Find(component); given && given->IsMap() && given->Find(field))
            return given->Find(field);
    if (node.IsMap() || node.IsList())
        for (const Node& inner : node.IsMap() ? node.Entries() : node.Items())
            if (const Node* found = FindField(inner, component, field))
                return found;
    return nullptr;
}

// An inactive parent switches off all that is below it, so the whole way up to the root has to be
// active.
bool StartsActive(const SceneObject& object) {
    return object.IsActiveSelf() && (!object.Parent() || StartsActive(*object.Parent()));
}

// Serves one check of one scene. It holds a reference to the scene's node, a view of its name and
// plain pointers to its objects, so all of these must outlive it.
class SceneTraps {
public:
    SceneTraps(const Node& scene, std::string_view name, const std::vector<Ref<SceneObject>>& roots)
        : _scene(scene), _name(name) {
        for (const Ref<SceneObject> root : roots)
            root->ForEachInTree([&](SceneObject& object) { _objects.push_back(&object); });
    }

    void Check() {
        // Only the first object with each type is reported.
        for (const char* type : DEVELOPER_ONLY)
            if (const SceneObject* object = WithComponent(type))
                Report(*object, fmt::format("has a {}, which no scene should place", type));

        for (SceneObject* object : _objects) {
            if (const Ref<FallState> fallState = object->Get<FallState>())
                CheckSwallowable(*fallState);
            if (const Ref<ButtonToCam> shot = object->Get<ButtonToCam>())
                CheckChain(*shot);
        }

        // The delivery is compared before IsPlayed is asked, because IsPlayed is false without
        // deliveryData and would hide the very error that CheckDeliveryData looks for.
        const SceneObject* holder = WithComponent("LevelSettings");
        if (holder)
            CheckDeliveryData(*holder->Get<LevelSettings>());
        if (holder && IsPlayed(*holder->Get<LevelSettings>()))
            CheckLevel(*holder->Get<LevelSettings>());
    }

private:
    /// The hub and other story scenes borrow the level settings, but have nothing to swallow.
    bool IsPlayed(const LevelSettings& level) const { return level.deliveryData && WithComponent("FallState"); }

    /// The scene of a delivery plays that delivery: its results, its save and its ledger go by `deliveryData`.
    void CheckDeliveryData(const LevelSettings& level) const {
        const std::vector<Ref<NuvDelivery>>& list = NuvDeliveryEditor::Load().deliveryList;
        const auto naming = std::ranges::find_if(list, [&](Ref<NuvDelivery> d) { return d->scene == _name; });
        // A scene that no delivery names may have whatever deliveryData it likes, or none.
        if (naming == list.end() || level.deliveryData.Get() == naming->Get())
            return;
        // Points at the field itself if the scene's file gives it, and otherwise at the line of
        // the object that has the settings.
        const Node* field = FindField(_scene, "LevelSettings", "deliveryData");
        Log::Error("{}: LevelSettings has the deliveryData '{}', but the scene is that of the delivery '{}'",
                   (field ? field : PlaceOf(level.Owner()))->Where(),
                   level.deliveryData ? level.deliveryData->AssetName() : "none", (*naming)->AssetName());
    }

    void CheckSwallowable(const FallState& fallState) {
        const SceneObject& object = fallState.Owner();
        Require(object.Get<Rigidbody>() != nullptr, object, "has a FallState but no Rigidbody");
        Require(object.GetAll<Collider>().size() == 1, object, "needs exactly one collider on its root");
        // Only win objects are held to these two rules; other things that fall may start inactive
        // or break.
        if (fallState.winOnCollected) {
            Require(StartsActive(object), object, "is a win object, so it must be active when they are counted");
            Require(!IsPerishable(object), object, "can break, so it cannot be a win object");
        }
    }

    void CheckChain(const ButtonToCam& first) {
        Ref<ButtonToCam> shot = first.chainTo;
        // The number of objects bounds the walk, so a loop cannot hold it up. With two objects
        // whose shots A and B lead to each other, it starts at B, steps to A and to B again, then
        // stops with a shot still in hand, which is the error. A chain that ends has reached null
        // by then.
        for (std::size_t steps = 0; shot && steps < _objects.size(); ++steps)
            shot = shot->chainTo;
        Require(!shot, first.Owner(), "begins a chain of shots that never ends");
    }

    // Call this only after IsPlayed has held, since deliveryData is dereferenced below without a
    // test.
    void CheckLevel(const LevelSettings& level) {
        const SceneObject& object = level.Owner();
        for (const char* type : LEVEL_NEEDS)
            Require(WithComponent(type), object, fmt::format("is in a level that has no {}", type));
        Require(level.delayIntro, object, "must set delayIntro, or the intro runs twice");
        Require(level.locationType != Calendar::DisplayType::Day, object, "uses the Day card, which never ends");
        Require(!level.overrideLevelCompleteWithEvent || !level.overrideLevelCompleteEvent.Empty(), object,
                "overrides its completion with an empty event");
        // The layer and the collider must be on the same object: a Ground object whose collider
        // sits on a child of another layer does not count.
        Require(Any([](const SceneObject& o) { return o.Layer() == Layer::Ground && o.Get<Collider>(); }), object,
                "is in a level that has no collider on the Ground layer");
        if (WithComponent("WaterVolume"))
            for (const char* name : {"Player Water Particles", "Water Splash Particles"})
                Require(Named(name), object, fmt::format("is in a level with water but no '{}'", name));

        CheckShots(level);
        CheckSound(level);
        CheckLedger(*level.deliveryData);
        if (const Ref<FallStateSetManager> sets = object.Get<FallStateSetManager>())
            for (const FallStateSet& set : sets->fallStateSets)
                CheckSet(set, level);
        // A group's set is made as the level starts.
        for (SceneObject* holder : _objects)
            if (const Ref<FallStateGroup> group = holder->Get<FallStateGroup>(); group && group->goToCamera) {
                // Puts the group into the form of a listed set, so that CheckSet serves both:
                // first the falling things in the holder's tree, then those that the group counts
                // from elsewhere.
                FallStateSet set;
                set.setName = holder->Name();
                set.goToCamera = *group->goToCamera;
                set.fallStates = holder->GetAllInChildren<FallState>(Search::All);
                std::ranges::copy(group->alsoCounts, std::back_inserter(set.fallStates));
                CheckSet(set, level);
            }
    }

    void CheckShots(const LevelSettings& level) {
        // The ray goes through the middle of the picture's lower edge, 0.5 across and 0 up. Empty
        // entries and shots without a camera are skipped.
        for (const Ref<ButtonToCam> shot : level.cameras)
            if (shot && shot->cam)
                Require(Plane().Raycast(shot->cam->ViewportPointToRay({0.5f, 0})).has_value(), shot->Owner(),
                        "does not see the ground at the bottom of the picture");

        const SceneObject* camera = Named("Main Camera");
        Require(camera, level.Owner(), "is in a level that has no 'Main Camera'");
        Require(!level.cameras.empty(), level.Owner(), "lists no camera shots");
    }

    void CheckSound(const LevelSettings& level) {
        const SceneObject& object = level.Owner();
        Require(level.music != MusicTrack::none, object, "plays no music: give LevelSettings a music track");
        Require(level.ambient != AmbientTrack::none, object, "has no ambience: give LevelSettings an ambient track");
        // A track of none is reported above, so a cue that ends in '_none' is not looked up for a
        // second error.
        for (const std::string& cue : {MusicManager::CueOf(level.music), MusicManager::CueOf(level.ambient)})
            if (!cue.ends_with("_none"))
                Require(Audio::FindCue(cue), object, fmt::format("needs the cue '{}' in content/sounds/", cue));
    }

    /// Every kind of thing that the hole can swallow here has its entry in the ledger: in the delivery's part of it,
    /// or, for a thing that an earlier place had, in that place's, where the ledger files it. One drawn with the same
    /// model, or named as a template that it is built from, will do. A thing placed by one line is one kind, however
    /// many pieces it falls in as; the customer falls in the next scene instead.
    void CheckLedger(const NuvDelivery& delivery) {
        std::vector<std::string> filed;
        for (const NuvDelivery* part : PartsOfTheLedgerSoFar(delivery))
            for (const Ref<NuvInventoryItem> item : part->inventory) {
                if (!item)
                    continue;
                // Each item is filed under two names, its model and its own entry, and a match
                // with either is enough.
                filed.push_back(ModelName(*item));
                filed.push_back(ContentStore::LastName(item->AssetName()));
            }
        const auto isFiled = [&](const std::string& kind) {
            return std::ranges::any_of(filed, [&](const std::string& entry) { return IsKindOf(kind, entry); });
        };

        // Results are kept by line until all objects have been seen, because a filed piece may
        // come after unfiled ones from the same line. The line then stands in both containers, and
        // the loop at the end leaves it out.
        std::map<const Node*, std::vector<std::string>> unfiledByPlace;
        std::set<const Node*> filedPlaces;
        for (SceneObject* object : _objects) {
            const Ref<FallState> fallState = object->Get<FallState>();
            if (!fallState || fallState->ignoreCollection || IsCustomer(*object, delivery))
                continue;
            const Node* place = PlaceOf(*object);
            std::vector<std::string> kinds = ModelsAround(*object);
            // An object with no match and no model joins neither container, as there would be no
            // kind to name. This also keeps kinds.front() valid in the error below.
            if (std::ranges::any_of(kinds, isFiled) || std::ranges::any_of(TemplatesOf(*place), isFiled))
                filedPlaces.insert(place);
            else if (!kinds.empty())
                unfiledByPlace[place] = std::move(kinds);
        }
        for (const auto& [place, kinds] : unfiledByPlace)
            if (!filedPlaces.contains(place))
                Log::Error("{}: a '{}' can be swallowed here, but no entry of the inventory of '{}' shows one",
                           place->Where(), kinds.front(), delivery.AssetName());
    }

    /// The delivery's own, and those of every delivery before it in the story's list.
    static std::vector<const NuvDelivery*> PartsOfTheLedgerSoFar(const NuvDelivery& delivery) {
        std::vector<const NuvDelivery*> parts;
        // The walk stops at the delivery itself, which is added afterwards. One that is not in the
        // list is therefore still included, after all those that are.
        for (const Ref<NuvDelivery> earlier : NuvDeliveryEditor::Load().deliveryList) {
            if (!earlier || earlier.Get() == &delivery)
                break;
            parts.push_back(earlier.Get());
        }
        parts.push_back(&delivery);
        return parts;
    }

    /// The templates that a line of the scene builds on, nearest first.
    static std::vector<std::string> TemplatesOf(const Node& place) {
        std::vector<std::string> names;
        const Node* node = &place;
        // Follows `use` from one template to the next. The limit of 16 ends the walk even if
        // templates use each other in a circle. A name is added before its entry is looked up, so
        // the last one counts even if it has none.
        for (int depth = 0; depth < 16 && node && node->IsMap() && node->Find("use"); ++depth) {
            const std::string& name = node->Find("use")->AsString();
            names.push_back(ContentStore::LastName(name));
            node = PerRun<ContentStore>().FindEntry(ContentStore::TEMPLATES, name);
        }
        return names;
    }

    // Goes by the actor's name on the object or on one above it, so the parts of the customer's
    // figure are left out of the ledger too.
    static bool IsCustomer(const SceneObject& object, const NuvDelivery& delivery) {
        for (const SceneObject* above = &object; above; above = above->Parent().Get())
            if (delivery.actor && above->Name() == delivery.actor->name)
                return true;
        return false;
    }

    /// Its own model, those above it and those of its parts.
    static std::vector<std::string> ModelsAround(SceneObject& object) {
        std::vector<std::string> models;
        // The object's own model comes first and then those above it, nearest first, so the error
        // in CheckLedger names the closest one there is.
        for (const SceneObject* above = &object; above; above = above->Parent().Get())
            models.push_back(ModelName(*above));
        object.ForEachInTree([&](SceneObject& part) { models.push_back(ModelName(part)); });
        // Objects without a mesh have given empty names, which must not count as a kind.
        std::erase(models, "");
        return models;
    }

    /// "camp_fire" is a "campfire", "meadow_carrot_pulled" a "meadow_carrot", and a "BunnyKid" a "bunny".
    static bool IsKindOf(std::string kind, std::string entry) {
        // Both names are copies, so they can be changed here. 'meadow_carrot_pulled' becomes
        // 'meadowcarrotpulled', which starts with 'meadowcarrot'. It does not work the other way
        // round: an entry for the pulled carrot does not cover the plain one.
        for (std::string* name : {&kind, &entry}) {
            std::erase(*name, '_');
            std::ranges::transform(*name, name->begin(), [](unsigned char c) { return std::tolower(c); });
        }
        // Every text starts with the empty one, so without the first test an item that has no
        // model would file everything.
        return !entry.empty() && kind.starts_with(entry);
    }

    void CheckSet(const FallStateSet& set, const LevelSettings& level) {
        // With four shots, -1 and 1 to 3 pass, while 0 and 4 are errors, although 0 is an index in
        // the list. The cast matters: compared with an unsigned size, -1 would turn into a huge
        // number and fail.
        Require(set.goToCamera != 0 && set.goToCamera < static_cast<int>(level.cameras.size()), level.Owner(),
                fmt::format("has a set '{}' that leads to shot {}; use -1 for none", set.setName, set.goToCamera));
        for (const Ref<FallState> member : set.fallStates)
            if (member)
                Require(!IsPerishable(member->Owner()), member->Owner(), "can break, so it cannot be in a set");
    }

    /// The model that it is drawn with, without its colours.
    static std::string ModelName(const SceneObject& object) {
        const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
        return renderer && renderer->mesh ? FirstWord(Models::RequestOf(*renderer->mesh)) : "";
    }

    static std::string ModelName(const NuvInventoryItem& item) {
        // Without a prop the item names its model itself; with one, the first mesh renderer found
        // in the prop decides.
        if (!item.prop)
            return FirstWord(item.model);
        const Ref<MeshRenderer> renderer = item.prop->GetInChildren<MeshRenderer>(Search::All);
        return renderer && renderer->mesh ? FirstWord(Models::RequestOf(*renderer->mesh)) : "";
    }

    // 'barn red' gives 'barn'. Without a space find returns npos, and substr keeps the whole text.
    static std::string FirstWord(const std::string& request) { return request.substr(0, request.find(' ')); }

    // Types are looked up by name as the program runs, so a name that is not registered matches
    // nothing and raises no error. Keep the lists at the top in step when a component is renamed.
    static bool Has(const SceneObject& object, std::string_view typeName) {
        const TypeInfo* type = TypeInfo::Find(typeName);
        return type && object.Get(*type);
    }

    static bool IsPerishable(const SceneObject& object) {
        return std::ranges::any_of(PERISHABLE, [&](const char* type) { return Has(object, type); });
    }

    // Gives the first match in the order of gathering, or null, so the result serves both as a yes
    // or no and as the object to report.
    template <class Test>
    const SceneObject* Any(Test test) const {
        const auto found = std::ranges::find_if(_objects, [&](const SceneObject* object) { return test(*object); });
        return found == _objects.end() ? nullptr : *found;
    }

    const SceneObject* WithComponent(std::string_view typeName) const {
        return Any([&](const SceneObject& object) { return Has(object, typeName); });
    }

    const SceneObject* Named(std::string_view name) const {
        return Any([&](const SceneObject& object) { return object.Name() == name; });
    }

    // Finding the line means a search through the file's nodes, so it is left to Report and done
    // only when a check fails.
    void Require(bool holds, const SceneObject& object, std::string_view complaint) const {
        if (!holds)
            Report(object, complaint);
    }

    /// The line of the scene's file that places it, or the scene's own first line.
    const Node* PlaceOf(const SceneObject& object) const {
        const Node* place = FindPlace(_scene, object);
        // A 'Wheel' that comes from the template of a 'Cart' is not named in the scene's file, so
        // the line of the 'Cart' is used. Pieces of one template thus share a line, which is what
        // CheckLedger groups them by.
        for (Ref<SceneObject> above = object.Parent(); !place && above; above = above->Parent())
            place = FindPlace(_scene, *above);
        return place ? place : &_scene;
    }

    void Report(const SceneObject& object, std::string_view complaint) const {
        Log::Error("{}: '{}' {}", PlaceOf(object)->Where(), object.Path(), complaint);
    }

    const Node& _scene;
    std::string_view _name;
    std::vector<SceneObject*> _objects;
};

} // namespace

// `name` must be written as the deliveries write their `scene`, since the two are compared as they
// stand.
void CheckSceneTraps(const Node& scene, std::string_view name, const std::vector<Ref<SceneObject>>& roots) {
    SceneTraps(scene, name, roots).Check();
}
