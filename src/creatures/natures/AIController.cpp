/*
 * Switches a creature between natures. `ChangeNature` destroys the components whose names were
 * noted before, then `Adopt` notes the new names, copies the likes that `GetLikesTags` hands out,
 * and recolours the icon. `OnStart` has to make the icon before the first change, because `Adopt`
 * uses its renderer.
 */
#include "creatures/natures/AIController.h"

#include "core/debug/DebugControls.h"
#include "platform/input/Controls.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(CongaLine);
// Early, so that `Push` finds its likes in place.
REGISTER_COMPONENT(AIController, PRIORITY(-1),
                   FIELDS(nature, calmLikes, punkLikes, lovingLikes, voraciousLikes, shyLikes, natureMaterials,
                          natureIcon),
                   OPERATIONS(ChangeNature, ClearBehaviors, AddComponentSafe));

void AIController::OnStart() {
    constexpr Vector3 OVERHEAD{0, 2, 0};
    _icon = World::Instantiate(natureIcon, Owner().Position() + OVERHEAD, Euler(90, 180, 0), Owner());
    ChangeNature(nature);
}

void AIController::OnUpdate() {
    if (DebugControls::Key(KeyCode::M))
        ChangeNature(Nature::Voracious);
}

void AIController::ChangeNature(Nature newNature) {
    // Has to come before `Adopt`, or components that the new nature names would be destroyed too.
    ClearBehaviors();
    nature = newNature;
    // Each case returns, so the log line is reached just by a value outside the enum. By then the
    // old behaviours are cleared and `nature` is already changed.
    switch (nature) {
    case Nature::Calm: return Adopt(calmLikes, {"Wander"});
    case Nature::Punk: return Adopt(punkLikes, {"Chase", "Wander", "Push"});
    case Nature::Loving: return Adopt(lovingLikes, {"Wander"});
    case Nature::Voracious: return Adopt(voraciousLikes, {"Chase", "Wander", "Eat"});
    case Nature::Shy: return Adopt(shyLikes, {"Wander", "Chase", "Enter"});
    }
    Log::Info("Invalid nature");
}

void AIController::Adopt(const Likes& likes, std::initializer_list<const char*> behaviors) {
    for (const char* behavior : behaviors)
        AddComponentSafe(behavior);
    _likesTags = likes;
    // The enum's order is the index, so Loving takes entry 2. `at` throws if the list is too
    // short.
    _icon->Get<Renderer>()->SetMaterial(natureMaterials.at(static_cast<std::size_t>(nature)));
}

void AIController::ClearBehaviors() {
    for (const std::string& name : _currentScripts) {
        Log::Info("removing {}", name);
        // The match is by type name, so it takes each such component on the creature, whether or
        // not a nature brought it.
        for (Component* component : Owner().Components())
            if (component->ComponentType().name == name)
                component->DestroyComponent();
    }
}

void AIController::AddComponentSafe(std::string typeName) {
    Log::Info("adding {}", typeName);
    _currentScripts.push_back(std::move(typeName));
}
