#pragma once

/// Logs an error, at the event's line, for each `event` of a clip that an object of a template or a scene can play but
/// that no component of that object takes. A player sends its clips' events to its own object's components alone, so a
/// misspelt or misplaced one would otherwise show only when that moment is played.
void CheckAnimationEvents();
