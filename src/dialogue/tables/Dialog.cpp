/*
 * Hands out the table as the instance that `PerRun` provides.
 */
#include "dialogue/tables/Dialog.h"

#include "platform/base/PerRun.h"

const Dialog& Dialog::Instance() {
    return PerRun<Dialog>();
}
