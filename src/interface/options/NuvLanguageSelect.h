#pragma once

#include "interface/options/NuvOptionBox.h"

struct NuvLanguage {
    std::string language; ///< As the localization table spells it.

    const std::string& ToString() const { return language; }
    friend bool operator==(const NuvLanguage&, const NuvLanguage&) = default;
};

/// The languages on offer, and the player's choice among them.
class NuvLanguageSelect final : public Component {
public:
    static std::string GetCurrentLanguage();
    /// Each under its own name for itself.
    static std::vector<NuvOption<NuvLanguage>> GetLanguageOptions();

    /// Switches to it, now and in later runs.
    static void Choose(const NuvLanguage& language);
    /// Switches to the language that the player last chose, if any.
    static void RestoreSavedChoice();
};
