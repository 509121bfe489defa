#pragma once

/// Whether there is a hole that is open, shown and free to move: one that the cameras should heed.
bool IsHoleInPlay();
