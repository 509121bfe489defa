/*
 * Builds the lasting objects in a fixed order when the first `Setup` is created: input, respawn
 * particles, saves, cue bank, shared scenes, scene manager. Apart from the respawn particles and
 * the saves, each step first looks for an existing copy, so that a game may begin at different
 * scenes without duplicates. `OnStart` then fades the screen if this object asked for the HUD.
 */
#include "core/boot/Setup.h"

#include "core/RM.h"
#include "core/save/DataManager.h"
#include "core/util/Utils.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/audio/CueBank.h"
#include "platform/content/Content.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

// First of all, so that the rest of a scene finds the saves loaded.
REGISTER_COMPONENT(Setup, PRIORITY(-1000), FIELDS(debugDontLoadHUD));

namespace {

constexpr float FIRST_FADE_TIME = 1;

SceneObject& CreateLasting(std::string_view path, std::string name) {
    SceneObject& object = Utils::CreateObjectFromResources(path, std::move(name));
    object.KeepAcrossScenes();
    return object;
}

} // namespace

void Setup::OnCreate() {
    // A rejected copy returns before it sets anything, so `_startWithScreenFade` stays false and
    // it starts no fade.
    if (RM::setup) {
        Owner().Destroy();
        return;
    }
    RM::setup = this;
    Owner().KeepAcrossScenes();

    if (!World::Find("Input Manager"))
        CreateLasting("Input Manager", "Input Manager");
    RM::respawnParticles = CreateLasting("Particles/RespawnParticles", "_RespawnParticles").Get<ParticleSystem>();

    Log::Info("PRE DATA MANAGER INIT");
    DataManager::Initialize();
    Log::Info("POST DATA MANAGER INIT");

    // The loader scene makes the bank itself, so this is for a game that begins at another scene.
    if (!CueBank::Instance())
        MakeCueBank();
    LoadSharedScenes();
    if (!World::Find("_SceneManager"))
        Utils::CreateObjectFromResources("_SceneManager", "_SceneManager", Owner());
}

void Setup::MakeCueBank() {
    Log::Info("PRE AUDIO CONTROLLER INIT");
    CueBank::MakeFrom(Content::Template(CueBank::TEMPLATE));
    Log::Info("POST AUDIO CONTROLLER INIT");
}

void Setup::LoadSharedScenes() {
    if (!debugDontLoadHUD && !World::Find("_HUD") && !Scenes::IsLoaded("hud")) {
        Scenes::Load("hud", LoadMode::Additive);
        // A HUD that was already there does not set this, and so gets no opening fade.
        _startWithScreenFade = true;
    }
    if (!World::Find("_ParticleManager"))
        Scenes::Load("particles", LoadMode::Additive);
}

void Setup::OnStart() {
    if (_startWithScreenFade && RM::screenFade)
        RM::screenFade->StartFade(true, FIRST_FADE_TIME);
}
