/*
 * Builds the hole when the level is created and decides, frame by frame, when the level is won.
 * OnCreate publishes the first Game and the hole's parts through RM, then lists the win objects
 * already in the world. OnUpdate compares the two counts, and once enough is collected
 * TestCollectibles looks at where the listed objects are before it calls OnWin. OnWin raises win,
 * which stops the polling, and hands over to LevelSettings.
 */
#include "core/level/Game.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/level/LevelSettings.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/HoleShake.h"
#include "hole/HoleTriggerTop.h"
#include "hole/respawn/StrayReturner.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(Game, FIELDS(holeStartScale, preLaunch),
                   OPERATIONS(AddCollectible, OnWin, ResetGame, PrintCurrentFallstateStatus));

namespace {

constexpr float SWALLOWED_HEIGHT = -4;                           ///< Something in sight is in once it is this low.
constexpr float AIRBORNE_HEIGHT = 5, GONE_FOR_GOOD_HEIGHT = 800; ///< Something unseen between these will come down.

// An object in sight holds up the win until it has sunk to -4: at y -3 it still does, at -5 it no
// longer does. One out of sight, or without a renderer, counts only between 5 and 800, so at y 20
// it is awaited, and at 2 or 900 it is not.
bool HoldsUpWin(const FallState& fallState) {
    if (fallState.dontCountInTotal || fallState.detailObject)
        return false;

    const SceneObject& object = fallState.Owner();
    const float height = object.Position().y;
    const Ref<Renderer> renderer = object.GetInChildren<Renderer>();
    if (renderer && RM::mainCamera->Sees(renderer->WorldBounds()))
        return height > SWALLOWED_HEIGHT;

    const bool airborne = height > AIRBORNE_HEIGHT && height < GONE_FOR_GOOD_HEIGHT;
    if (airborne)
        Log::Info("Didn't win because object was out of sight and above 5f y: {}", object.Name());
    return airborne;
}

} // namespace

void Game::OnCreate() {
    gameObjectsHolder = World::Create("_GameObjects");
    // A later Game gets its holder but leaves the first one's hole, cameras and counts alone.
    if (RM::game)
        return;
    RM::game = this;

    CreateHole();
    if (const Ref<SceneObject> camera = World::Find("Main Camera"))
        RM::SetCamera(camera);
    RM::audioHolder = World::Create("_Audio");
    if (!RM::cameraManager)
        Owner().Add<CameraManager>();
    Owner().Add<StrayReturner>();
    StartRoutine(RM::Update());
    GatherCollectibles();
}

void Game::CreateHole() {
    SceneObject& hole = Utils::CreateObjectFromResources("PlayerHole", "PlayerHole", gameObjectsHolder);
    for (const char* part : {"Water", "SubstanceManager"})
        World::Instantiate(Content::Template(part), hole).SetName(part);

    // SetHole has to come first, since the lines below reach the new parts through RM.
    RM::SetHole(hole, hole.GetInChildren<HoleMovement>(), hole.GetInChildren<HoleContents>(),
                hole.GetInChildren<HoleScale>(), hole.GetInChildren<HoleShake>(), hole.GetInChildren<HoleTriggerTop>());
    RM::holeScale->startScale = holeStartScale;
    if (preLaunch)
        RM::holeContents->preLaunchAbility = true;
}

void Game::GatherCollectibles() {
    for (const Ref<FallState> fallState : World::FindAll<FallState>()) {
        if (!fallState->winOnCollected)
            continue;
        collectibles.push_back(fallState);
        _collectiblesDict[fallState] = false;
        ++numCollectibles;
    }
}

void Game::AddCollectible(Ref<FallState> fallState) {
    if (!fallState->winOnCollected)
        return;
    _collectiblesDict[fallState] = true;
    // The object is not put in collectibles, so PrintCurrentFallstateStatus does not list it
    // either.
    ++numCollectibles;
}

void Game::OnUpdate() {
    if (numCollected >= numCollectibles && !win)
        TestCollectibles();
    if (DebugControls::Key(KeyCode::R))
        ResetGame();
}

void Game::TestCollectibles() {
    if (RM::levelSettings && !RM::levelSettings->winWhenAllCollected)
        return;
    const auto holdsUpWin = [](Ref<FallState> fallState) { return fallState && HoldsUpWin(*fallState); };
    // With no win objects 0 >= 0 lets OnUpdate through, and only numCollectibles > 0 prevents a
    // win at once. A reference that has gone null holds nothing up.
    if (numCollectibles > 0 && std::ranges::none_of(collectibles, holdsUpWin))
        OnWin();
}

void Game::OnWin() {
    win = true;
    RM::holeMovement->DisableMovement(true);
    RM::holeScale->Hide();
    if (RM::gameUI)
        RM::gameUI->SetRaccoonEmotion(NuvGameUI::Emote::Victory);
    RM::levelSettings->OnLevelComplete();
}

void Game::ResetGame() {
    Owner().Destroy();
    Utils::ReloadScene();
}

void Game::PrintCurrentFallstateStatus() {
    Log::Detail("Game FallState Collectibles Status ");
    for (const Ref<FallState> fallState : collectibles)
        if (fallState)
            Log::Detail(" > {}, {}", fallState->Owner().Name(), _collectiblesDict[fallState] ? "Collected" : "Not");
}
