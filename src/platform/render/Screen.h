#pragma once

#include <vector>

struct Resolution {
    int width = 0, height = 0; ///< Pixels.
    int refreshRate = 0;       ///< Hertz.

    friend bool operator==(Resolution, Resolution) = default;
};

/// The picture's size, mode and quality. With no window it all works on a pretend display.
namespace Screen {

inline constexpr int HIGHEST_QUALITY = 3;

/// In pixels.
int Width();
int Height();
float Aspect();
/// Pixels for each unit of the window system's coordinates: above 1 on a high-DPI display.
float PixelsPerPoint();

/// The display's modes, smallest first.
std::vector<Resolution> Resolutions();
/// The picture's size, with the display's refresh rate.
Resolution CurrentResolution();
/// A mode that the display cannot show is logged as a warning, and the last good one stays.
void SetResolution(int width, int height, bool fullScreen);
bool IsFullScreen();
void SetFullScreen(bool fullScreen);

/// 0..HIGHEST_QUALITY. Level 0 has no sun shadows.
int QualityLevel();
void SetQualityLevel(int level);
/// Samples for each pixel, or 0 for none. The device's own limit applies when drawing.
int AntiAliasing();
void SetAntiAliasing(int samples);

/// Frames a second, or 0 for no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool IsVerticalSync();
void SetVerticalSync(bool on);

/// `wanted`, made smaller in proportion until it fits within `room`: a window larger than the display would have its
/// edges, and the buttons along them, off the screen. As it is if it fits, or if `room` is unknown (0).
Resolution FitWithin(Resolution wanted, Resolution room);

/// For the engine: takes note of what the player or the system has done to the window.
void FollowWindow();

} // namespace Screen
