/*
 * Maps a cutscene's enumerator to scene objects by name. At the start it gathers the tagged
 * objects, switches them all off, then switches on the current cutscene's and plays its shot.
 */
#include "presentation/cutscenes/CutsceneManager.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"

REGISTER_COMPONENT(CutsceneManager, FIELDS(currentCutscene, leadingCamera), OPERATIONS(TurnOffAllCutscenes),
                   OVERLOAD(SetCutscene, Cutscene));

void CutsceneManager::OnStart() {
    // Gathered just once; objects tagged later are not switched.
    _cutscenes = World::FindAllWithTag("cutscene");
    TurnOffAllCutscenes();
    SetCutscene(currentCutscene);
}

void CutsceneManager::TurnOffAllCutscenes() {
    for (Ref<SceneObject> object : _cutscenes)
        if (object)
            object->SetActive(false);
}

void CutsceneManager::SetCutscene(Cutscene cutscene, Ref<ButtonToCam> startCam) {
    currentCutscene = cutscene;
    const std::string_view name = EnumName(cutscene);
    bool found = false;
    // Every object with the name is switched on. Those of an earlier cutscene stay on unless
    // `TurnOffAllCutscenes` is called first.
    for (Ref<SceneObject> object : _cutscenes) {
        if (object && object->Name() == name) {
            object->SetActive(true);
            found = true;
        }
    }
    // The shot plays even when no object was found.
    startCam->Do();
    if (found)
        Log::Info("Set cutscene: {}", name);
    else
        Log::Warning("Couldn't find cutscene {} in scene, are u sure there's an object here?", name);
}
