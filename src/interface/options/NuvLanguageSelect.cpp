/*
 * Lists the localization table's languages as options, and stores the player's choice under one
 * key that `RestoreSavedChoice` reads back in a later run.
 */
#include "interface/options/NuvLanguageSelect.h"

#include "platform/scene/Register.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(NuvLanguageSelect);

namespace {

constexpr std::string_view LANGUAGE_KEY = "LANGUAGE";
/// A column of notes for translators.
constexpr std::string_view NOT_A_LANGUAGE = "Description";

} // namespace

std::string NuvLanguageSelect::GetCurrentLanguage() {
    return Localization::CurrentLanguage();
}

std::vector<NuvOption<NuvLanguage>> NuvLanguageSelect::GetLanguageOptions() {
    std::vector<NuvOption<NuvLanguage>> options;
    // A language without a name for itself is listed as the table spells it, and the option's
    // value is that spelling in either case.
    for (const std::string& language : Localization::Languages())
        if (language != NOT_A_LANGUAGE)
            options.push_back({Localization::Find("Menus/MY_LANGUAGE", language).value_or(language), {language}});
    return options;
}

void NuvLanguageSelect::Choose(const NuvLanguage& language) {
    // Saved only if the switch succeeds, so a refused language does not replace the last stored
    // one.
    if (Localization::SetLanguage(language.language))
        KeyValueStore::SetString(LANGUAGE_KEY, language.language);
}

void NuvLanguageSelect::RestoreSavedChoice() {
    if (KeyValueStore::HasKey(LANGUAGE_KEY))
        Localization::SetLanguage(KeyValueStore::GetString(LANGUAGE_KEY));
}
