#pragma once

#include "interface/menu/NuvMenu.h"

/// Marks the menu that lists the deliveries.
class NuvDeliveries final : public NuvMenu {};
