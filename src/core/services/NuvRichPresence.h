#pragma once

#include <string>

/// Tells the platform where the player is. No presence service is attached, so that is a line in the log.
namespace NuvRichPresence {

enum class Setting {
    None,
    NellsHouse,
    PotteryYard,
    RangerStation,
    River,
    Campground,
    BunnyMeadow,
    DesertTree,
    Fireworks,
    GeckoGarden,
    ChickenBarn,
    FrogForest,
    SoupKitchen,
    FrittleShop,
    AbandonedHouse,
    Waterpark,
    Freeway,
    Headquarters,
    BiologyLab,
    AnthropologyLab,
    BaronOffice,
    BossFight,
    Catapult,
    Epilogue,
};

void Enter(Setting setting);
/// The term of a setting's text, after "Levels/".
std::string LocID(Setting setting);

} // namespace NuvRichPresence

/// One place, and the term of its name.
struct NuvRichPresenceSetting {
    NuvRichPresence::Setting setting;
    std::string locID; ///< After "Levels/".

    void Enter() const;
    /// Without the "<<" and ">>" that mark names for translators.
    static std::string GetProcessedLocalizedString(std::string text);
};
