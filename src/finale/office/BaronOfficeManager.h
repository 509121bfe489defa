#pragma once

#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

class ButtonToCam;
class GameCutscene;
class Light;
class LightManager;
class Material;
class Renderer;

/// One beam of the office's light sequence: it follows its frittle across the dark floor until the hole has it.
struct BaronOfficeSpotlight {
    static constexpr float FRITTLE_FALL_DISTANCE = -4; ///< Below this height the frittle is swallowed.
    static constexpr float ROUTINE_TIME_DELAY = 1;     ///< Seconds of dark after a beam goes out.

    Ref<Light> spotlight;
    Ref<SceneObject> frittle;       ///< Switched on in the beam.
    Ref<ButtonToCam> onCompleteBTC; ///< Pressed when the frittle is swallowed; may be empty.
    float _lightStartRange = 0;     ///< The authored range, taken at set-up.

    void Setup();
    void SetLight(bool on);
    /// Also true without a frittle, so that a broken beam does not hold the sequence up.
    bool FrittleCollected() const;
};

/// One desk of screens that the reveal switches on: the main screen with its glow, then the others one by one.
struct BaronOfficeMonitor {
    static constexpr float TURN_ON_TIME = 0.05f; ///< Seconds for a screen to light.
    static constexpr float DELAY_MIN = 0.01f;    ///< Seconds between screens, at least,
    static constexpr float DELAY_MAX = 0.04f;    ///< and at most.

    Ref<Renderer> mainMonitor;
    std::vector<Ref<Renderer>> extraMonitors;
    Ref<Renderer> glow;
    Ref<Material> mainMonitorMat; ///< The screen's second slot, taken at set-up.
    std::vector<Ref<Material>> extraMonitorMats;
    Ref<Material> glowMat;

    void Setup();
    /// 0 is dark, 1 lit.
    void SetAllAmounts(float t);
    void SetMonitorAmount(float t);
    void SetExtraMonitorAmount(int index, float t);
};

/// The Baron's office: spotlit frittles in the dark one at a time, then a cage around the hole and the reveal of the
/// room, with its blinds, music, light and monitors. The scene switches its single lights by events.
class BaronOfficeManager final : public Component {
public:
    static constexpr float HOLE_JAIL_DROP = 0.75f; ///< How far below its raised position the cage waits.
    static constexpr float HOLE_JAIL_TIME = 0.75f; ///< Seconds to rise or sink.

    Ref<LightManager>
        _lightManager; ///< Its `Office` fog at start, `Dim` for each beam but the last, `On` at the reveal.
    std::vector<BaronOfficeSpotlight> spotlights; ///< In the order of the sequence.
    float lightSequenceStartDelay = 1;            ///< Seconds.
    std::vector<Ref<SceneObject>> blindsHolders;  ///< Each one's children are blinds.
    std::vector<Ref<SceneObject>> blinds;         ///< Collected from the holders at start.
    float blindsOpenAngle = 88;                   ///< Degrees about a blind's own x.
    Ref<SceneObject> holeJail;        ///< Authored raised, around the hole's last stand; it waits sunk and hidden.
    Vector3 _holeJailStartPos{};      ///< The raised position in the world, taken at start.
    Ref<GameCutscene> revealCutscene; ///< Played 2 s after the cage rises. With `freezeInput` its end frees the hole.
    std::vector<BaronOfficeMonitor> monitors; ///< In the order they light.
    Ref<Light> lightDesk, lightSecretDoor, lightTrashPile, lightRaccoonConvo,
        lightHoleJail; ///< Switched only by the scene.

    /// Beam after beam, each until its frittle is swallowed; then the cage, and the reveal cutscene.
    void StartLightSequence();
    /// Opens the blinds, plays the Baron's full theme, brings the room light up and lights the monitors in turn.
    void RevealRoom();
    void SetHoleJailAnimate(bool on) { SetHoleJail(on, true); }
    void SetHoleJail(bool on, bool animate);
    void SetBlinds(bool open, bool animate);

    void SetLightDesk(bool on) { Switch(lightDesk, "desk", on); }
    void SetLightSecretDoor(bool on) { Switch(lightSecretDoor, "secret door", on); }
    void SetLightTrashPile(bool on) { Switch(lightTrashPile, "trash pile", on); }
    void SetLightRaccoonConvo(bool on) { Switch(lightRaccoonConvo, "raccoon", on); }
    void SetLightHoleJail(bool on) { Switch(lightHoleJail, "cage", on); }

private:
    void OnStart() override;

    /// A lamp that is missing is reported, and the scene goes on without it.
    static void Switch(const Ref<Light>& light, std::string_view which, bool on);
    Routine LightSequenceRoutine();
    Routine PlaySpotlightRoutine(BaronOfficeSpotlight& spotlight, bool finalSpotlight);
    Routine HoleJailRoutine();
    Routine MonitorsRoutine();
    Routine TurnOnMonitorRoutine(BaronOfficeMonitor& monitor);
    /// Frame by frame over `TURN_ON_TIME`, and 1 at the end.
    Routine RampRoutine(std::function<void(float)> apply);

    RoutineHandle _sequence, _jail, _monitors;
    std::vector<RoutineHandle> _blindTurns;
};
