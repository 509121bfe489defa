/*
 * Gives code in any scene a shared place to find the objects it works with, without searching for
 * them. Readers such as the level buttons follow a field at once, without a test, so it has to be
 * filled before they run. Because the fields are `static inline`, the header is also their only
 * definition. The position is the one plain value among them, and the routine `Update` copies it
 * from `hole`.
 */
#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

// Forward declarations are enough for the `Ref` fields and keep the headers of these systems out
// of this one, so a change to one of them does not rebuild each user of the registry. A field of a
// new type needs its class named here.
class AbilitiesManager;
class Calendar;
class Camera;
class CameraLabelUI;
class CameraLevelBoundaries;
class CameraManager;
class CloudMovement;
class CreditsScreen;
class CursorManager;
class FGBindings;
class Flashlight;
class ForceManager;
class Game;
class HUDCamera;
class HUDCameraSwapButton;
class HoleContents;
class HoleContentsUI;
class HoleLaunchGear;
class HoleMovement;
class HoleMusic;
class HolePositionRaycast;
class HoleScale;
class HoleShake;
class HoleSubstanceManager;
class HoleTriggerTop;
class LevelSettings;
class LightManager;
class MusicManager;
class NuvCharacterManager;
class NuvDialogSystem;
class NuvGameUI;
class NuvHackingWindow;
class NuvInventoryManager;
class NuvInventoryPlayer;
class NuvLevelSelect;
class NuvMenuContext;
class NuvOptionsMenu;
class NuvOverlayManager;
class NuvPopup;
class NuvQuadcopterController;
class NuvResolutionManager;
class NuvResults;
class NuvRumbleManager;
class NuvScreenFade;
class NuvStatusBarsManager;
class NuvStore;
class NuvTitleScreen;
class NuvTutorialScreen;
class ParticleManager;
class ParticleSystem;
class PhysicsWindow;
class Routine;
class SavingIcon;
class SceneManager;
class SceneObject;
class SceneTransition;
class Setup;
class SoupManager;
class TextingManager;
class Tornado;
class Water;

/// The registry of the running scenes' singletons. Each writes its own field when it is created or started, and nothing
/// clears one: a field reads as empty once its object is gone. Include the header of whichever you use.
class RM {
public:
    // The routine refreshes this once a frame, so it can lag behind `hole->Position()` within a
    // frame. The end of a run puts it back to its default.
    static inline Vector3 holePos{}; ///< In the world. It keeps its last value while there is no hole.

    // The hole
    static inline Ref<SceneObject> hole;
    // `SetHole` writes this field and the four after it together with `hole`, so that they
    // describe the same hole.
    static inline Ref<HoleMovement> holeMovement;
    static inline Ref<HoleContents> holeContents;
    static inline Ref<HoleScale> holeScale;
    static inline Ref<HoleShake> holeShake;
    static inline Ref<HoleTriggerTop> holeTriggerTop;
    static inline Ref<HoleMusic> holeMusic;
    // `StartupWatch` takes an empty field here, or an empty `sceneManager`, as a sign that the
    // game's set-up failed.
    static inline Ref<HolePositionRaycast> raycast;
    static inline Ref<Water> water;
    static inline Ref<HoleSubstanceManager> substanceManager;
    static inline Ref<HoleLaunchGear> launchGear;
    static inline Ref<AbilitiesManager> abilitiesManager;
    static inline Ref<CloudMovement> cloudMovement;

    // Game flow and services
    static inline Ref<Setup> setup;
    // The title prompt and the level buttons use this without a test, so it must be filled before
    // the player can press anything.
    static inline Ref<SceneManager> sceneManager;
    static inline Ref<SceneTransition> sceneTransition;
    static inline Ref<Game> game;
    static inline Ref<LevelSettings> levelSettings;
    static inline Ref<FGBindings> bindings;
    static inline Ref<CursorManager> cursorManager;
    static inline Ref<NuvRumbleManager> nuvRumbleManager;

    // Cameras, light, sound and effects
    static inline Ref<SceneObject> camera;
    // This is the camera component, while `camera` is a scene object. `SetCamera` replaces only
    // the latter, so the two can come to belong to different objects.
    static inline Ref<Camera> mainCamera;
    static inline Ref<SceneObject> mainCameraHolder;
    static inline Ref<CameraManager> cameraManager;
    static inline Ref<CameraLevelBoundaries> cameraBounds;
    static inline Ref<CameraLabelUI> backButton;
    static inline Ref<LightManager> lightManager;
    static inline Ref<MusicManager> musicManager;
    static inline Ref<SceneObject> audioHolder;
    static inline Ref<ParticleManager> particleManager;
    // `Setup` fills this from an object that it keeps across scenes, so the reference outlasts a
    // change of scene.
    static inline Ref<ParticleSystem> respawnParticles;
    static inline Ref<ParticleSystem> waterSplashParticles;

    // The HUD
    static inline Ref<Camera> hudCamera;
    static inline Ref<HUDCamera> hudCameraManager;
    static inline Ref<HUDCameraSwapButton> hudCameraSwap;
    static inline Ref<NuvGameUI> gameUI;
    static inline Ref<HoleContentsUI> holeContentsUI;
    static inline Ref<Calendar> calendar;
    static inline Ref<SavingIcon> savingIcon;
    // `StartupWatch` reads an empty field as the scene `hud` having failed to load, and `Setup`
    // tests it before the first fade.
    static inline Ref<NuvScreenFade> screenFade;
    static inline Ref<NuvPopup> nuvpopup;
    static inline Ref<NuvOverlayManager> nuvOverlayManager;
    static inline Ref<NuvStatusBarsManager> nuvStatusBars;
    static inline Ref<NuvTutorialScreen> nuvTutorialScreen;
    static inline Ref<NuvHackingWindow> nuvHackingWindow;

    // Menus and screens
    static inline Ref<NuvTitleScreen> titleScreen;
    static inline Ref<NuvOptionsMenu> pauseMenu;
    static inline Ref<NuvMenuContext> menuContext;
    static inline Ref<NuvResolutionManager> nuvResolutionManager;
    static inline Ref<NuvLevelSelect> nuvLevelSelect;
    static inline Ref<NuvResults> results;
    static inline Ref<NuvStore> nuvStore;
    static inline Ref<NuvInventoryManager> nuvInventoryManager;
    static inline Ref<NuvInventoryPlayer> nuvInventoryPlayer;
    static inline Ref<CreditsScreen> credits;

    // Dialogue
    static inline Ref<NuvDialogSystem> nuvDialogSystem;
    static inline Ref<NuvCharacterManager> nuvCharacterManager;
    static inline Ref<TextingManager> textingManager;

    // Set pieces of single levels
    static inline Ref<SoupManager> soup;
    static inline Ref<Flashlight> flashlight;
    static inline Ref<PhysicsWindow> window;
    static inline Ref<Tornado> tornado;
    static inline Ref<ForceManager> forceManager;
    static inline Ref<NuvQuadcopterController> nuvQuadcopterController;

    // This leaves `holePos` alone: it holds the previous position until `Update` next resumes.
    static void SetHole(Ref<SceneObject> root, Ref<HoleMovement> movement, Ref<HoleContents> contents,
                        Ref<HoleScale> scale, Ref<HoleShake> shake, Ref<HoleTriggerTop> triggerTop);
    static void SetCamera(Ref<SceneObject> newCamera) { camera = newCamera; }

    /// Keeps `holePos` current for as long as it runs.
    static Routine Update();
};
