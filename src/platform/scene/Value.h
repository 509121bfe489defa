#pragma once

#include "platform/base/Ref.h"

#include <string>
#include <variant>

/// The one argument of an operation called by name. Numbers and enumerators travel as `double`; objects, components
/// and assets as `Ref<Object>`.
using Value = std::variant<std::monostate, bool, double, std::string, Ref<Object>>;
