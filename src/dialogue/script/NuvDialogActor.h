#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"

#include <string>

class Mesh;

/// Someone who speaks.
class NuvDialogActor final : public Asset {
public:
    std::string name;      ///< Not shown to the player.
    std::string nameID;    ///< The shown name is the term "Actors/" and this.
    std::string textVoice; ///< The voice preset that reads out the lines.
    Color color = Color::WHITE;
    Ref<Mesh> textingPortrait;

    std::string GetLocalizedName() const;
};
