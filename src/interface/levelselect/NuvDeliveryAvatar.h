#pragma once

#include "platform/scene/Component.h"

class NuvDelivery;

/// A delivery's marker on a map: its model while it is open, and a hole once it is completed.
class NuvDeliveryAvatar final : public Component {
public:
    enum class DeliveryType { Level, FrittleShop };
    enum class State { Normal, Completed };

    Ref<NuvDelivery> delivery;    ///< For the map's use.
    Ref<SceneObject> modelHolder; ///< Moved by the victory clip.
    Ref<SceneObject> model, hole;
    DeliveryType type = DeliveryType::Level;
    Vector3 cursorPosOffset{5, 0, -5};

    void SetState(State newState);
    State GetCurrentState() const { return _currentState; }
    /// Where a cursor should rest over it.
    Vector3 GetMapCursorPosition() const;
    /// Ends with the hole open, but leaves the state as it was. Particle systems that the scene lacks are left out.
    void PlayVictoryAnimation();

private:
    void OnStart() override { SetState(State::Normal); }
    void OnUpdate() override;
    Routine VictoryAnimation();
    void Celebrate();

    State _currentState = State::Normal;
};
