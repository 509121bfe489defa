#pragma once

/// Logs an error, with file and line, for each `animate:` step of a conversation that names a gesture that none of the
/// actor's figures in `templates/Cast` can play.
void CheckGestures();
