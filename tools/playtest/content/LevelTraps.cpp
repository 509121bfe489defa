#include "playtest/content/LevelTraps.h"

#include "core/Layer.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "hole/FallState.h"
#include "hole/falling/FallStateGroup.h"
#include "hole/falling/FallStateSetManager.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "presentation/camera/ButtonToCam.h"

namespace {

constexpr const char* DEVELOPER_ONLY[] = {"Vacuum",        "MusicTester", "TestIfInCam",      "DataManagerTester",
                                          "CameraManager", "PropPromo",   "PropPromoManager", "PromoStreamerAnimator"};
constexpr const char* LEVEL_NEEDS[] = {"RegisterCamera", "CameraLevelBoundaries", "MusicManager"};
/// What these are on may never reach the hole.
constexpr const char* PERISHABLE[] = {"Crate", "CoffeeMug", "BreakApart"};

/// The line that names the object, or the nearest one above it that the scene's file does name.
const Node* FindPlace(const Node& list, const SceneObject& object) {
    for (const Node& node : list.Items()) {
        const Node* name = node.Find("name") ? node.Find("name") : node.Find("use");
        if (name && ContentStore::LastName(name->AsString()) == object.Name())
            return &node;
        if (const Node* children = node.Find("children"))
            if (const Node* found = FindPlace(*children, object))
                return found;
    }
    return nullptr;
}

bool StartsActive(const SceneObject& object) {
    return object.IsActiveSelf() && (!object.Parent() || StartsActive(*object.Parent()));
}

class SceneTraps {
public:
    SceneTraps(const Node& scene, const std::vector<Ref<SceneObject>>& roots) : _scene(scene) {
        for (const Ref<SceneObject> root : roots)
            root->ForEachInTree([&](SceneObject& object) { _objects.push_back(&object); });
    }

    void Check() {
        for (const char* type : DEVELOPER_ONLY)
            if (const SceneObject* object = WithComponent(type))
                Report(*object, fmt::format("has a {}, which no scene should place", type));

        for (SceneObject* object : _objects) {
            if (const Ref<FallState> fallState = object->Get<FallState>())
                CheckSwallowable(*fallState);
            if (const Ref<ButtonToCam> shot = object->Get<ButtonToCam>())
                CheckChain(*shot);
        }

        const SceneObject* holder = WithComponent("LevelSettings");
        if (holder && IsPlayed(*holder->Get<LevelSettings>()))
            CheckLevel(*holder->Get<LevelSettings>());
    }

private:
    /// The hub and other story scenes borrow the level settings, but have nothing to swallow.
    bool IsPlayed(const LevelSettings& level) const { return level.deliveryData && WithComponent("FallState"); }

    void CheckSwallowable(const FallState& fallState) {
        const SceneObject& object = fallState.Owner();
        Require(object.Get<Rigidbody>() != nullptr, object, "has a FallState but no Rigidbody");
        Require(object.GetAll<Collider>().size() == 1, object, "needs exactly one collider on its root");
        if (fallState.winOnCollected) {
            Require(StartsActive(object), object, "is a win object, so it must be active when they are counted");
            Require(!IsPerishable(object), object, "can break, so it cannot be a win object");
        }
    }

    void CheckChain(const ButtonToCam& first) {
        Ref<ButtonToCam> shot = first.chainTo;
        for (std::size_t steps = 0; shot && steps < _objects.size(); ++steps)
            shot = shot->chainTo;
        Require(!shot, first.Owner(), "begins a chain of shots that never ends");
    }

    void CheckLevel(const LevelSettings& level) {
        const SceneObject& object = level.Owner();
        for (const char* type : LEVEL_NEEDS)
            Require(WithComponent(type), object, fmt::format("is in a level that has no {}", type));
        Require(level.delayIntro, object, "must set delayIntro, or the intro runs twice");
        Require(level.locationType != Calendar::DisplayType::Day, object, "uses the Day card, which never ends");
        Require(!level.overrideLevelCompleteWithEvent || !level.overrideLevelCompleteEvent.Empty(), object,
                "overrides its completion with an empty event");
        Require(Any([](const SceneObject& o) { return o.Layer() == Layer::Ground && o.Get<Collider>(); }), object,
                "is in a level that has no collider on the Ground layer");
        if (WithComponent("WaterVolume"))
            for (const char* name : {"Player Water Particles", "Water Splash Particles"})
                Require(Named(name), object, fmt::format("is in a level with water but no '{}'", name));

        CheckShots(level);
        if (const Ref<FallStateSetManager> sets = object.Get<FallStateSetManager>())
            for (const FallStateSet& set : sets->fallStateSets)
                CheckSet(set, level);
        // A group's set is made as the level starts.
        for (SceneObject* holder : _objects)
            if (const Ref<FallStateGroup> group = holder->Get<FallStateGroup>(); group && group->goToCamera) {
                FallStateSet set;
                set.setName = holder->Name();
                set.goToCamera = *group->goToCamera;
                set.fallStates = holder->GetAllInChildren<FallState>(Search::All);
                std::ranges::copy(group->alsoCounts, std::back_inserter(set.fallStates));
                CheckSet(set, level);
            }
    }

    void CheckShots(const LevelSettings& level) {
        for (const Ref<ButtonToCam> shot : level.cameras)
            if (shot && shot->cam)
                Require(Plane().Raycast(shot->cam->ViewportPointToRay({0.5f, 0})).has_value(), shot->Owner(),
                        "does not see the ground at the bottom of the picture");

        const SceneObject* camera = Named("Main Camera");
        Require(camera, level.Owner(), "is in a level that has no 'Main Camera'");
        Require(!level.cameras.empty(), level.Owner(), "lists no camera shots");
    }

    void CheckSet(const FallStateSet& set, const LevelSettings& level) {
        Require(set.goToCamera != 0 && set.goToCamera < static_cast<int>(level.cameras.size()), level.Owner(),
                fmt::format("has a set '{}' that leads to shot {}; use -1 for none", set.setName, set.goToCamera));
        for (const Ref<FallState> member : set.fallStates)
            if (member)
                Require(!IsPerishable(member->Owner()), member->Owner(), "can break, so it cannot be in a set");
    }

    static bool Has(const SceneObject& object, std::string_view typeName) {
        const TypeInfo* type = TypeInfo::Find(typeName);
        return type && object.Get(*type);
    }

    static bool IsPerishable(const SceneObject& object) {
        return std::ranges::any_of(PERISHABLE, [&](const char* type) { return Has(object, type); });
    }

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

    void Require(bool holds, const SceneObject& object, std::string_view complaint) const {
        if (!holds)
            Report(object, complaint);
    }

    void Report(const SceneObject& object, std::string_view complaint) const {
        const Node* place = FindPlace(_scene, object);
        for (Ref<SceneObject> above = object.Parent(); !place && above; above = above->Parent())
            place = FindPlace(_scene, *above);
        Log::Error("{}: '{}' {}", (place ? *place : _scene).Where(), object.Path(), complaint);
    }

    const Node& _scene;
    std::vector<SceneObject*> _objects;
};

void CheckDelivery(const NuvDelivery& delivery, int position) {
    const Node& node = PerRun<ContentStore>().Entry(TypeOf<NuvDelivery>().folder, delivery.AssetName(), nullptr);
    const auto require = [&](bool holds, std::string_view complaint) {
        if (!holds)
            Log::Error("{}: '{}' {}", node.Where(), delivery.AssetName(), complaint);
    };
    require(delivery.index == position, fmt::format("is at position {}, so that must be its index", position));
    for (const std::string& scene : {delivery.scene, delivery.nextScene})
        require(Scenes::Exists(scene), fmt::format("names the scene '{}', which does not exist", scene));
    require(Localization::HasTerm("Levels/" + delivery.customerLocationID), "has no term for its location");
    require(!delivery.customerFallingPrefab || !delivery.customerFallingPrefab->GetInChildren<Rigidbody>(Search::All),
            "has a falling figure that is more than a model");
}

} // namespace

void CheckSceneTraps(const Node& scene, const std::vector<Ref<SceneObject>>& roots) {
    SceneTraps(scene, roots).Check();
}

void CheckDeliveryTraps() {
    DataManager::Initialize();
    int position = 0;
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        CheckDelivery(*delivery, position++);
}
