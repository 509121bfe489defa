#pragma once

#include "platform/input/ButtonState.h"
#include "platform/input/InputBinding.h"
#include "platform/math/Math.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// Something that the player can do, whichever of its bindings they do it with.
class PlayerAction {
public:
    explicit PlayerAction(std::string name) : _name(std::move(name)) {}
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    void AddDefaultBinding(InputBinding binding) { _bindings.push_back(binding); }

    bool IsPressed() const { return _state.IsPressed(); }
    bool WasPressed() const { return _state.WasPressed(); }   ///< It went down in this frame.
    bool WasReleased() const { return _state.WasReleased(); } ///< It came up in this frame.
    float Value() const { return _value; }                    ///< 0..1: the strongest binding.
    bool HasChanged() const { return _value != _lastValue; }

private:
    friend class PlayerActionSet;
    void Update();

    std::string _name;
    std::vector<InputBinding> _bindings;
    ButtonState _state;
    float _value = 0.0f;
    float _lastValue = 0.0f;
};

/// Two opposed actions read as one axis.
struct PlayerAxisAction {
    const PlayerAction& negative;
    const PlayerAction& positive;

    float Value() const { return positive.Value() - negative.Value(); } ///< -1..1
    bool IsPressed() const { return negative.IsPressed() || positive.IsPressed(); }
    bool WasReleased() const { return !IsPressed() && (negative.WasReleased() || positive.WasReleased()); }
    bool HasChanged() const { return negative.HasChanged() || positive.HasChanged(); }
};

/// Four actions read as a direction: `PlayerTwoAxisAction Move{{Left, Right}, {Down, Up}};`
struct PlayerTwoAxisAction {
    PlayerAxisAction x;
    PlayerAxisAction y;

    Vector2 Value() const { return {x.Value(), y.Value()}; }
    bool IsPressed() const { return x.IsPressed() || y.IsPressed(); }
    bool HasChanged() const { return x.HasChanged() || y.HasChanged(); }
};

/// A game's actions. It receives input for as long as it lives. Derive from it and declare each action as a field:
/// `PlayerAction& Jump = CreateAction("Jump");`
class PlayerActionSet {
public:
    /// How `ListenForBinding` behaves.
    struct ListenOptions {
        bool includeMouseButtons = false;
        size_t maxBindings = 0; ///< Per action; 0 is no limit.
        /// Answering false refuses the control; listening goes on unless the callback stops it.
        std::function<bool(PlayerAction&, const InputBinding&)> onBindingFound;
        std::function<void(PlayerAction&, const InputBinding&)> onBindingAdded;
        std::function<void(PlayerAction&, const InputBinding&, std::string_view reason)> onBindingRejected;
    };

    ListenOptions listenOptions;

    PlayerActionSet();
    virtual ~PlayerActionSet();
    PlayerActionSet(const PlayerActionSet&) = delete;
    PlayerActionSet& operator=(const PlayerActionSet&) = delete;

    PlayerAction& CreateAction(std::string name);

    /// Binds the next control that the player presses to `action`.
    void ListenForBinding(PlayerAction& action) { _listening = &action; }
    void StopListeningForBinding() { _listening = nullptr; }
    bool IsListeningForBinding() const { return _listening != nullptr; }

    /// For `Input`: brings every living set up to date.
    static void UpdateAll();

private:
    void Listen();
    std::string_view ReasonToReject(const PlayerAction& action, const InputBinding& binding) const;

    std::deque<PlayerAction> _actions;
    PlayerAction* _listening = nullptr;
};
