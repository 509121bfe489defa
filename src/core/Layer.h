#pragma once

/// The layers of `content/layers.yaml`, which says what each is for and which of them meet.
namespace Layer {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Ground = 8;
inline constexpr int Hole = 9;
inline constexpr int Fall = 10;
inline constexpr int Button = 11;
inline constexpr int Scenery = 12;
inline constexpr int HoleTrigger = 13;
inline constexpr int Shadow = 14;
inline constexpr int HUD = 15;
inline constexpr int Sky = 16;
inline constexpr int SkyOff = 17;
inline constexpr int NoCollision = 18;
inline constexpr int Lighting = 19;
inline constexpr int KeepLayer = 22;
inline constexpr int HoleUI = 23;
inline constexpr int SelfCollision = 24;
inline constexpr int HoleBlocker = 26;
inline constexpr int HoleDriver = 27;
inline constexpr int OnlyBlockHole = 28;

} // namespace Layer
