/*
 * Checks that every registered component is accounted for: placed by content, added by type in
 * code, or listed in UNPLACED with a reason. Note gathers the placed names into _placed, one tree
 * at a time; Check then compares that set, CODE_ADDS and UNPLACED with the type registry and logs
 * an error for each disagreement. All trees must be noted before Check runs, or components that
 * content does place are reported as unplaced. The comparison goes both ways, so a reason that has
 * become needless, or that names no component, is an error too.
 */
#include "playtest/content/ComponentUse.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

#include <map>

namespace {

// One row says that a source file adds a component of this type. Unlike Note, Check does not
// follow a row to the type's bases: a row for a derived type accounts for that type alone, and its
// base still needs content, a row of its own or a reason.
struct Adder {
    // The type must match the registered name exactly, as it is looked up by that name. The file
    // serves only the error's text, to show where the component is added.
    std::string_view type, file;
};

/// `Add<T>` and `GetOrAdd<T>` in the sources, found at build time.
constexpr Adder CODE_ADDS[] = {
#include "CodeAddedComponents.inc"
};

// A row excuses one component from being used. It holds only while it is true: as soon as content
// places the type or code adds it, Check reports the row, so the table cannot quietly fall behind
// the game.
struct Reason {
    // The why is for whoever reads or edits the table; none of the errors prints it. The type is
    // compared by its exact name, so renaming a component means renaming its row as well.
    std::string_view type, why;
};

/// Every registered component that no content places and no code adds by type, with why that is right.
/// A component missing from content where it belongs is placed there, not listed here.
constexpr Reason UNPLACED[] = {
    // Markers and components that do nothing.
    {"CameraShake", "does nothing: its start and frame are empty"},
    {"CameraTransitionFOV", "does nothing: it has no operations"},
    {"HomeCamera", "does nothing: its start and frame are empty"},
    {"DummyCamera", "data alone, which nothing reads"},
    {"Combinations", "a marker that does nothing; the hole's combination rules live in HoleContents"},
    {"EatingLoop", "a marker that does nothing"},
    {"FakeFallState", "a marker that does nothing"},
    {"CongaLine", "a marker that does nothing"},
    {"HeadLook", "a marker that does nothing; heads turn by HeadLookAt"},
    {"LoaderThrow", "a marker of a truck's loader that does nothing"},
    {"TrafficCarDoorSwinger", "a marker of a car's door that does nothing"},
    {"NuvMessenger", "a marker that does nothing; scenes play blocks by NuvMessengerPlayer"},
    {"HelicopterManager", "the epilogue's manager, which does nothing: the flight needs none"},
    {"Stackable", "a marker that does nothing"},
    {"DebugLogTools", "does nothing"},
    {"LevelPerspButton", "a button that takes presses and does nothing with them"},
    {"NuvDeliveries", "a menu screen that adds nothing to NuvMenu; the delivery list is the level select's"},
    {"NuvMain", "a menu screen that does nothing of its own"},
    {"NuvManager", "a marker that does nothing"},
    {"NuvMapCursor", "a marker that does nothing"},
    {"NuvStaging", "a menu screen that does nothing of its own"},
    {"PauseMenu", "a marker for an OptionsMenu, which no scene has"},
    {"RopeCreator", "authoring data of a rope built in an editor, and there is no editor"},
    {"AnalyticsManager", "every operation is empty: there is no analytics service"},
    {"LightbarManager", "every operation is empty: no gamepad light is driven"},
    {"TestIfInCam", "a developer's probe that logs every frame; no shipped scene may hold one"},
    // Developer and filming tools.
    {"Vacuum", "a developer's tool that sucks up a whole level; no shipped scene may hold one"},
    {"DataManagerTester", "a developer's panel for the saved preferences; no shipped scene may hold one"},
    {"MusicTester", "a developer's panel of every track; no shipped scene may hold one"},
    {"ButtonDebugClearSave", "a developer's button that reloads the save; no shipped scene may hold one"},
    {"FallStateHelper", "a developer's logger of what a swallowable hits"},
    {"PhysicsTester", "a developer's aid for tuning physics in test scenes"},
    {"RigidbodyDetective", "a developer's aid for tuning physics in test scenes"},
    {"RigidbodyImpactTester", "a developer's aid for tuning physics in test scenes"},
    {"MeshBaker", "a developer's tools for tidying meshes, run by hand"},
    {"NewsroomTrailerManager", "a rig for filming a trailer, worked from the keyboard; not part of play"},
    {"PromoStreamerAnimator", "a puppet rig for filming, worked from the keyboard; not part of play"},
    {"PropPromoManager", "a turntable for filming props; not part of play"},
    {"PropPromo", "a prop of the filming turntable, which no scene has"},
    {"GUITitle", "bare developer's text at the foot of the screen; our screens carry their own titles"},
    {"OptionsMenu", "an older options window of developer panels; the game's own is the in-world pause menu"},
    {"FollowMouse", "pins a thing under the mouse for a camera along +z; dragging in play is InputDrag's"},
    {"RenderDepthBufferInEditor", "an editor aid, and there is no editor"},
    // Engine pieces that no screen of ours is built from.
    {"Canvas", "the engine's flat pointer interface: our screens are world buttons, and none is built on a canvas"},
    {"CanvasButton", "part of the engine's flat pointer interface, which no screen of ours uses"},
    {"PointerArea", "part of the engine's flat pointer interface, which no screen of ours uses"},
    {"AimSolver", "the limb-chain aim that HeadLookAt may be given; our creatures turn their heads whole"},
    {"IKCtrl", "reaching hands; no character of ours has an arm rig to reach with"},
    // Services, boot and flow that our scenes do another way.
    {"CheckForCueBank", "Setup makes the cue bank whenever it is missing, so no scene needs to"},
    {"MenuMusic", "the title's music is the MusicManager's; no menu keeps its music across loads"},
    {"SceneTitleScreen", "a press-any-button prompt with a fixed first scene; our title screen is the title menu"},
    {"SceneTransition", "a wipe for scene events; our scene changes go through the loader's fade"},
    {"LevelLink", "a jump to a scene with no fade; every scene change of ours goes through the loader"},
    {"DestroyOnSceneLoad", "destroys its object only when told, and nothing of ours needs telling"},
    {"GameObjectActiveSet", "our scenes set what is on or off in the file itself"},
    {"MultiLevelManager", "each delivery of ours has a scene of its own"},
    {"PlatformSpecificComponents", "there is one kind of device, so a scene has nothing to strip"},
    {"NuvUIPlatformSpecific", "one layout serves every platform; the interface fits itself to the screen's shape"},
    {"ButtonLevel", "levels are left by completing them or through the pause menu, not by a world button"},
    {"ButtonLevelComplete", "levels complete by their win, not by a world button"},
    {"ButtonStartLevel", "levels start by their location card, not by a world button"},
    {"CutsceneManager", "our cutscenes are played by the events that want them (GameCutscene.OnPlay)"},
    {"HubCollectFrittleShotCutscene", "the hub has no ending of its own: the story ends in the epilogue's flight"},
    {"CreditsScreen", "the credits are NuvCredits in scn_credits, and the epilogue's world text"},
    {"NuvInventoryPlayer", "the encyclopedia opens from the title and pause menus and the results; no scene plays it"},
    {"NuvLanguageSelect", "the language is picked on the pause menu's options page"},
    {"NuvMenu", "a base of menu screens, switched by NuvMenuContext, which we do not use"},
    {"NuvMenuContext", "our screens are switched by the pause menu's tabs and the hub, not by a menu context"},
    {"NuvGotoMenuLink", "switches a NuvMenuContext, which no scene has"},
    {"NuvDeliveryAvatar", "a delivery's marker on a map; our level select is a list, with no map"},
    {"NuvDestroyRelay", "no scene needs a list of things destroyed at once; each event destroys its own"},
    {"NuvOverlayTrigger", "overlays are set by the set pieces that want them, not from scene events"},
    {"CollectText", "no place of ours pops up words over what goes missing"},
    {"LevelSettingsModifier", "a shot's music and ambience change through its own onPlay events"},
    {"CameraLabelUI", "no shot of ours offers a label over a thing; the label templates wait for one"},
    // Camera helpers that our shots do otherwise.
    {"CamNavButtons", "groups the arrows of CameraMoveButton, which no place has"},
    {"CameraMoveButton", "no place of ours is looked around by arrows; shots move on by collection sets"},
    {"CameraBackButton", "no camera of ours is dragged by the player"},
    {"CameraFadeOnStart", "scenes open behind the loader's fade"},
    {"CameraZoomOverTime", "no camera of ours creeps along on its own"},
    {"ShakyCam", "no shot of ours sways on its own"},
    {"HoleTriggerCamera", "our shots move on when their collection set is done, not at a trigger"},
    {"MoveCameraOnObjectEnterTrigger", "our shots move on when their collection set is done, not at a trigger"},
    {"RoomSwapper", "no place of ours has two rooms to swap between"},
    {"RoomTransitionTrigger", "no place of ours carries buses between rooms"},
    {"Swapper", "no swallowed thing of ours offers a camera of its own"},
    {"SetCollisionOnCameraMove", "each place switches its limits in its shots' onPlay events instead"},
    {"SetPhysicsOnCameraMove", "things are held until their shot by FallState's freezeUntilCamera instead"},
    // Movers, effects and small props that none of our places calls for.
    {"AnimEventHandler", "a clip's events call their components' operations by name, with no handler between"},
    {"AnimScaleLoop", "none of our things breathes by a scale tween; they move by their clips"},
    {"AnimSetSpeed", "our clips are timed in the clips themselves"},
    {"AudioSourceHandler", "our sounds are cues, whose categories the mixer sets"},
    {"ReusableSound", "our sounds are cues played by name, and none must cut off the one before"},
    {"BackgroundScrollingObject", "no backdrop of ours drifts along"},
    {"ScrollingBG", "no backdrop of ours scrolls"},
    {"ScrollRawImage", "no picture of ours scrolls"},
    {"BillboardQuad", "nothing of ours must turn to face the camera"},
    {"CloudShadowMover", "no place of ours has cloud shadows"},
    {"MirrorFollowTransform", "no pair of ours mirrors one another"},
    {"FakeChild", "our followers are children, or follow by springs"},
    {"SpringFollow", "no thing of ours trails another on a spring"},
    {"SpringJoints", "no ears or aerials of ours wobble on springs; they move by their clips"},
    {"FlourBag", "no soft bag of ours"},
    {"FauxSquashStretch", "no body of ours squashes and stretches as it flies"},
    {"RandomColor", "our things take their colours from the place's palette"},
    {"RainDamp", "no rain of ours leaves damp spots"},
    {"LightHalo", "no lamp of ours has a glare"},
    {"SunFade", "no backdrop of ours fades in as the sun sinks"},
    {"HoleSilhouette",
     "the upright billboard of the hole; ours is an opening cut in the ground, with nothing upright to turn"},
    {"HoleMusic", "none of our places has a band of instruments to swallow"},
    {"CloudMovement", "none of our places hangs a rain cloud over the hole"},
    {"EatStuckObject", "nothing of ours sticks in the hole for creatures to bite off"},
    {"EnableColliderBelowGround", "nothing of ours waits below the ground for its collider"},
    {"WakeOnHoleScale", "our things are held until their shot, not until the hole's size"},
    {"JumpToTransformOnStart", "nothing of ours glides to a marker at the start"},
    {"StartRandomTorque", "our things are placed as someone left them, not spun at random"},
    {"StartWithForce", "nothing of ours is shoved at the start"},
    {"SetJointStartRotation", "no joint of ours needs a turned rest pose"},
    {"SetPhysicMaterial", "our surfaces keep the one material that they are given"},
    {"StayInFrustum", "our places keep things in sight with fences and nets"},
    {"StayStanding", "nothing of ours is stood up again by force"},
    {"Sticky", "no honey-coated creature of ours"},
    {"WindForceTurbulence", "no wind of ours blows things in gusts"},
    {"TriggerChangeGravity", "no place of ours turns gravity"},
    {"DontCollectTrigger", "nothing of ours must stay unswallowed after falling"},
    {"KillJointTrigger", "no hinge of ours breaks at a trigger"},
    {"CollisionSplineParent", "our walls are fences laid along lines, not sets of spline walls"},
    {"BirdHitTrigger", "no bird of ours carries things through the air"},
    {"FishingHook", "no fishing line of ours"},
    {"FrogTongue", "the frogs draw their tongues through FrogBehavior's own renderer"},
    {"PropPlugIn", "no socket of ours for a drone to plug things into"},
    {"QuadcopterMover", "our drones are sent about by their own set pieces"},
    {"ButtonAddForce", "no world button of ours pushes a thing"},
    {"ButtonAddPhysics", "no world button of ours pushes a thing"},
    {"ButtonGeneric", "our world buttons call their events directly"},
    {"ButtonSendMessage", "our world buttons call their events directly"},
    {"ButtonPlayParticles", "no world button of ours plays particles"},
    {"ButtonTitleLetter", "the title screen's letters are not knocked about"},
    // Older creature movers.
    {"AIController", "the older creature natures: our creatures hop by AIBehavior"},
    {"NatureIcon", "the icon of an AIController's nature, which no creature of ours has"},
    {"Push", "the older creature natures' kick, which no creature of ours has"},
    {"PathChase", "an older creature mover: our creatures hop by AIBehavior"},
    {"StarChildChase", "an older creature mover: our creatures hop by AIBehavior"},
};

// Names this file in the errors, so that whoever reads one knows which table to edit. It is
// written by hand and has to follow the file if that is moved.
constexpr std::string_view TABLE_FILE = "tools/playtest/content/ComponentUse.cpp";

} // namespace

// Adds the components of this object and of everything below it to _placed. Calls add up: repeated
// names change nothing, so trees may come in any order and one may even be noted twice.
void ComponentUse::Note(const SceneObject& root) {
    for (const Component* component : root.Components())
        for (const TypeInfo* type = &component->ComponentType(); type; type = type->base)
            _placed.insert(type->name);
    // Goes down through the children whether or not they are active, since no state is tested
    // here.
    for (const Ref<SceneObject>& child : root.Children())
        Note(*child);
}

// Reports by logging and goes on, so one run shows every disagreement. It changes nothing in
// _placed and can be run again after more trees are noted.
void ComponentUse::Check() const {
    std::map<std::string_view, std::string_view> addedBy;
    // The first row for a type wins. If two files add the same component, only the first of them
    // is named in an error, which is enough to show that the type is in use.
    for (const Adder& adder : CODE_ADDS)
        addedBy.try_emplace(adder.type, adder.file);
    std::map<std::string_view, std::string_view> reasons;
    // A second reason for the same type is reported here and then dropped. The first one stays in
    // the map, so the checks below still treat the type as listed.
    for (const Reason& reason : UNPLACED)
        if (!reasons.try_emplace(reason.type, reason.why).second)
            Log::Error("{}: '{}' has two reasons", TABLE_FILE, reason.type);

    // Starts from the registry and not from the tables, so a component that is newly registered is
    // checked without anyone having to add it here.
    for (const TypeInfo* type : TypeInfo::All()) {
        // The registry holds other kinds of types as well, to which the rule does not apply.
        if (type->kind != TypeInfo::Kind::Component)
            continue;
        // True also for a type that is merely a base of something placed, because Note recorded
        // the bases.
        const bool placed = _placed.contains(type->name);
        const auto adder = addedBy.find(type->name);
        const bool listed = reasons.contains(type->name);
        // At most one error is logged for each type. Listed and placed gives the first, even if
        // code adds the type too; listed and added gives the second; none of the three gives the
        // last. Placed or added without a reason, or both at once, is as it should be and logs
        // nothing. If a scene were given a SpringFollow, for example, its row in UNPLACED would
        // bring up the first error until the row is taken out.
        if (placed && listed)
            Log::Error("{}: '{}' is placed by content, so it needs no reason for being unused", TABLE_FILE, type->name);
        else if (adder != addedBy.end() && listed)
            Log::Error("{}: '{}' is added by {}, so it needs no reason for being unused", TABLE_FILE, type->name,
                       adder->second);
        else if (!placed && adder == addedBy.end() && !listed)
            Log::Error("No content places the component '{}' and no code adds it: place it where it belongs, or give "
                       "the reason in {}",
                       type->name, TABLE_FILE);
    }
    // The loop above sees only registered types, so a row for a name that is not registered needs
    // this pass of its own. If a listed component is renamed, two errors appear: the new name has
    // no reason above, and the old row names no component here.
    for (const Reason& reason : UNPLACED)
        if (const TypeInfo* type = TypeInfo::Find(reason.type); !type || type->kind != TypeInfo::Kind::Component)
            Log::Error("{}: there is no component '{}'", TABLE_FILE, reason.type);
}
