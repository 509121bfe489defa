/*
 * Registers the string list as a record with `names` as its field.
 */
#include "core/util/StringArray.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(StringArray, FIELDS(names));
