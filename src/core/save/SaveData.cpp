/*
 * Keeps the two saved records within their limits and maps their fields to XML names. Progress is
 * checked against the loaded delivery list, so that list must be there before a check means
 * anything. Achievement counts live in one string, which is parsed again for every lookup and
 * rebuilt for every change.
 */
#include "core/save/SaveData.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "platform/base/Log.h"
#include "platform/math/Math.h"
#include "platform/storage/XmlRecord.h"

#include <charconv>
#include <sstream>

void PreferenceSaveData::Validate() {
    // The copy is there only to notice a change. A quality of 7 becomes 3 and gives the warning;
    // the flags and the language are not checked.
    const PreferenceSaveData stored = *this;
    sfxLevel = Clamp01(sfxLevel);
    musicLevel = Clamp01(musicLevel);
    qualityLevel = ClampInt(qualityLevel, 0, HIGHEST_QUALITY);
    gamepadCursorSensitivity = ClampInt(gamepadCursorSensitivity, 0, HIGHEST_SENSITIVITY);
    if (*this != stored)
        Log::Warning("Some saved settings were out of range, and have been corrected.");
}

void PreferenceSaveData::Log() const {
    Log::Detail("audio_sfx_level: {}\naudio_sfx_mute: {}\naudio_music_level: {}\naudio_music_mute: {}\n"
                "quality_level: {}\ngamepad_cursor_sensitivity: {}\nlanguage: {}\nfps: {}",
                sfxLevel, sfxMute, musicLevel, musicMute, qualityLevel, gamepadCursorSensitivity, language, fps);
}

// The record points at this object's own fields, so it must not outlive the object. A new field is
// kept between runs only once it is listed here.
XmlRecord PreferenceSaveData::Xml() {
    return {"PreferenceSaveData",
            {{"sfxLevel", &sfxLevel},
             {"sfxMute", &sfxMute},
             {"musicLevel", &musicLevel},
             {"musicMute", &musicMute},
             {"qualityLevel", &qualityLevel},
             {"gamepadCursorSensitivity", &gamepadCursorSensitivity},
             {"device_rumble", &device_rumble},
             {"language", &language},
             {"fps", &fps}}};
}

bool GameSaveData::IsInRange() const {
    // The upper end is included: with 10 deliveries, 0 to 10 are in range, 10 being the finished
    // story.
    return deliveryIndex >= 0 && deliveryIndex <= std::ssize(DataManager::GetDeliveryList());
}

void GameSaveData::Validate() {
    const int deliveries = static_cast<int>(DataManager::GetDeliveryList().size());
    // Without deliveries there is no valid index to move to, so the saved one is left alone.
    if (deliveries == 0)
        return;
    if (!IsInRange())
        Log::Warning("The saved game is at delivery {}, which does not exist. Using the nearest one.", deliveryIndex);
    // This must be read before the clamp hides it. With 10 deliveries of which 8 and 9 are asides,
    // a saved 10 becomes 9 and then steps back to 7, while a saved 9 stays in its aside.
    const bool pastTheEnd = deliveryIndex >= deliveries;
    deliveryIndex = ClampInt(deliveryIndex, 0, deliveries - 1);
    // A finished story goes on at its last delivery, not in an aside that follows it in the list.
    while (pastTheEnd && deliveryIndex > 0 && DataManager::GetDeliveryData(deliveryIndex)->aside)
        --deliveryIndex;
}

int GameSaveData::AchievementCount(std::string_view id) const {
    for (const auto& [listed, count] : AchievementCounts())
        if (listed == id)
            return count;
    return 0;
}

// An id must contain neither whitespace nor "=", since the text is split at both. With "A=2 B=5",
// setting A to 3 gives "A=3 B=5", and then setting B to 0 gives "A=3". Words that could not be
// parsed are dropped by the rewrite.
void GameSaveData::SetAchievementCount(std::string_view id, int count) {
    std::vector<std::pair<std::string, int>> counts = AchievementCounts();
    const auto listed = std::ranges::find(counts, id, &std::pair<std::string, int>::first);
    if (listed == counts.end())
        counts.emplace_back(id, count);
    else
        listed->second = count;
    achievements.clear();
    for (const auto& [each, eachCount] : counts)
        if (eachCount != 0)
            achievements += fmt::format("{}{}={}", achievements.empty() ? "" : " ", each, eachCount);
}

std::vector<std::pair<std::string, int>> GameSaveData::AchievementCounts() const {
    std::vector<std::pair<std::string, int>> counts;
    std::istringstream words(achievements);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const char* number = word.data() + equals + 1;
        const char* end = word.data() + word.size();
        int count = 0;
        // The number must reach to the end of the word, so "A=3x" is skipped, as are "=3" and "A".
        // Without a "=", the test for `npos` fails before `number` is used.
        if (equals != 0 && equals != std::string::npos && std::from_chars(number, end, count).ptr == end)
            counts.emplace_back(word.substr(0, equals), count);
    }
    return counts;
}

void GameSaveData::Log() const {
    Log::Detail("current_delivery_index: {}\ngame_complete: {}", deliveryIndex, gameComplete);
}

XmlRecord GameSaveData::Xml() {
    return {"GameSaveData",
            {{"deliveryIndex", &deliveryIndex},
             {"gameComplete", &gameComplete},
             {"newItemsPopup", &newItemsPopup},
             {"encyclopediaIndex", &encyclopediaIndex},
             {"hasSeenGameOverCutscene", &hasSeenGameOverCutscene},
             {"achievements", &achievements}}};
}
