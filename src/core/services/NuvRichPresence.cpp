/*
 * Turns a place in the game into a line of presence text and logs it. The setting's enum name
 * becomes a localization term, and the text found for it loses its translator marks before it is
 * written.
 */
#include "core/services/NuvRichPresence.h"

#include "core/util/Utils.h"
#include "platform/base/Log.h"
#include "platform/content/Enumeration.h"

#include <cctype>

void NuvRichPresence::Enter(Setting setting) {
    if (setting == Setting::None || EnumName(setting).empty())
        return;
    NuvRichPresenceSetting{setting, LocID(setting)}.Enter();
}

// Words are not separated: BossFight gives PRESENCE_BOSSFIGHT.
std::string NuvRichPresence::LocID(Setting setting) {
    std::string id = "PRESENCE_";
    for (const char letter : EnumName(setting))
        id += static_cast<char>(std::toupper(letter));
    return id;
}

void NuvRichPresenceSetting::Enter() const {
    Log::Info("Entering Rich Presence Setting: {}", GetProcessedLocalizedString(Utils::GetLoc("Levels/" + locID)));
}

std::string NuvRichPresenceSetting::GetProcessedLocalizedString(std::string text) {
    for (const std::string_view marker : {"<<", ">>"})
        for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos;)
            text.erase(at, marker.size());
    return text;
}
