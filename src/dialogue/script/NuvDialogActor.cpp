/*
 * Registers the speaker asset and looks up its shown name: a `nameID` of "Duck" becomes the term
 * "Actors/Duck".
 */
#include "dialogue/script/NuvDialogActor.h"

#include "core/util/Utils.h"
#include "platform/geometry/Mesh.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(NuvDialogActor, "actors", FIELDS(name, nameID, textVoice, color, textingPortrait));

std::string NuvDialogActor::GetLocalizedName() const {
    return Utils::GetLoc("Actors/" + nameID);
}
