/*
 * Keeps one bank object per run and starts the loading that `Audio` carries out. A first scene
 * calls `LoadAsync`, polls `IsLoaded`, then hands `LoadedTemplate` to `MakeFrom`. An object
 * created directly starts the load too, through `OnCreate`.
 */
#include "platform/audio/CueBank.h"

#include "platform/audio/Audio.h"
#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

#include <utility>

REGISTER_COMPONENT(CueBank);

namespace {

struct BankState {
    Ref<CueBank> instance;
    bool isTemplateRead = false;
    Ref<SceneObject> original;
};

BankState& State() {
    return PerRun<BankState>();
}

} // namespace

Ref<CueBank> CueBank::Instance() {
    return State().instance;
}

void CueBank::LoadAsync() {
    // The flag, not the reference, marks the read, so a missing template is not looked up again.
    if (!std::exchange(State().isTemplateRead, true))
        State().original = Content::Template(TEMPLATE);
    Audio::LoadBank();
}

bool CueBank::IsLoaded() {
    return State().isTemplateRead && Audio::IsBankLoaded();
}

Ref<SceneObject> CueBank::LoadedTemplate() {
    return IsLoaded() ? State().original : nullptr;
}

void CueBank::MakeFrom(Ref<SceneObject> original) {
    if (!original)
        return;
    SceneObject& bank = World::Instantiate(original);
    bank.SetName(OBJECT_NAME);
    bank.KeepAcrossScenes();
}

void CueBank::OnCreate() {
    if (State().instance) {
        Owner().Destroy();
        return;
    }
    State().instance = this;
    Audio::LoadBank();
}

void CueBank::OnDestroy() {
    // A surplus bank is destroyed too, and must not clear the reference to the first.
    if (State().instance == this)
        State().instance = nullptr;
}
