#pragma once

/// Logs an error, with file and line, for each thing that the story's places need and have not got: a delivery left
/// out of the list, a scene that no delivery names, and what each listed delivery lacks (docs/authoring/deliveries.md).
void CheckDeliveries();
