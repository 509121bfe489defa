#pragma once

/// Whether the player is asking the credits to go faster: by holding Interact, or a finger on the screen.
bool IsHurryingCredits();
