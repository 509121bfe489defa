#pragma once

/// A key, by its place on a US keyboard, so that W A S D sit together in every layout.
enum class KeyCode {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    BackQuote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    // clang-format on
    Count,
};

enum class MouseButton { Left, Right, Middle, Count };

/// Anything on a gamepad that can be pressed; each has a value in 0..1, so a stick is four of them.
enum class GamepadControl {
    Action1, ///< The bottom face button.
    Action2, ///< The right face button.
    Action3, ///< The left face button.
    Action4, ///< The top face button.
    Back,    ///< Select or view.
    Command, ///< Start or menu.
    LeftBumper,
    RightBumper,
    LeftStickButton,
    RightStickButton,
    DPadLeft,
    DPadRight,
    DPadUp,
    DPadDown,
    LeftTrigger,
    RightTrigger,
    LeftStickLeft,
    LeftStickRight,
    LeftStickUp,
    LeftStickDown,
    RightStickLeft,
    RightStickRight,
    RightStickUp,
    RightStickDown,
    Count,
};

enum class Stick { Left, Right };

/// What the player has in their hands.
enum class InputDevice { Mouse, Touch, Gamepad, Keyboard };
