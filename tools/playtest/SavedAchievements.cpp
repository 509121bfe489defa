/*
 * Reads the stored progress record straight from the key-value store and sets it against the
 * achievement table. Read fills the earned ids and the running counts, and the other methods only
 * word, print or check that snapshot, so a later save calls for a new Read.
 */
#include "playtest/SavedAchievements.h"

#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "core/services/NuvAchievements.h"
#include "platform/storage/KeyValueStore.h"
#include "playtest/robot/Robot.h"

#include <fmt/ranges.h>

namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The id must be in the table, as the result of the search is used unchecked. Those in `counts`
// are, because Read takes them from there.
int Needed(std::string_view id) {
    return std::ranges::find(NuvAchievements::All(), id, &NuvAchievement::ID)->unlockAmount;
}

} // namespace

SavedAchievements SavedAchievements::Read() {
    SavedAchievements saved;
    if (!KeyValueStore::HasKey(DataManager::GAME_SAVE_DATA_PREFS_KEY))
        return saved;
    const std::optional<GameSaveData> progress =
        SerializerHelper<GameSaveData>::TryXmlToObject(KeyValueStore::GetString(DataManager::GAME_SAVE_DATA_PREFS_KEY));
    if (!progress)
        return saved;
    for (const NuvAchievement& achievement : NuvAchievements::All()) {
        // The count must also be above zero, or an entry with an unlock amount of 0 would be
        // earned without any progress.
        const int count = progress->AchievementCount(achievement.ID);
        if (count > 0 && count >= achievement.unlockAmount)
            saved.earned.emplace_back(achievement.ID);
        if (achievement.unlockAmount > 1)
            saved.counts.emplace_back(achievement.ID, count);
    }
    return saved;
}

std::string SavedAchievements::Describe() const {
    // Starts as a copy of the earned ids. Those with a count are then replaced where they stand,
    // which keeps the table's order; unearned ones go to `counting`, and those still at zero are
    // left out, though Json lists them.
    std::vector<std::string> earnedWords = earned, counting;
    for (const auto& [id, count] : counts) {
        std::string described = fmt::format("{} ({} of {})", id, count, Needed(id));
        if (Holds(earned, id))
            *std::ranges::find(earnedWords, id) = std::move(described);
        else if (count > 0)
            counting.push_back(std::move(described));
    }
    return fmt::format("{} of {}{}{}{}", earned.size(), NuvAchievements::All().size(), earned.empty() ? "" : ": ",
                       fmt::join(earnedWords, ", "),
                       counting.empty() ? "" : fmt::format("; counting {}", fmt::join(counting, ", ")));
}

std::string SavedAchievements::Json() const {
    std::vector<std::string> ids, pairs;
    for (const std::string& id : earned)
        ids.push_back(fmt::format(R"("{}")", id));
    for (const auto& [id, count] : counts)
        pairs.push_back(fmt::format(R"("{}": {})", id, count));
    return fmt::format(R"("achievements": [{}], "achievementCounts": {{{}}})", fmt::join(ids, ", "),
                       fmt::join(pairs, ", "));
}

std::string SavedAchievements::Report() const {
    fmt::print("Achievements in the save, {}\n", Describe());
    return Json();
}

void SavedAchievements::Expect(const std::vector<std::string>& wanted) const {
    // Gathers all the missing ids before throwing, so one run names them all. An id that the table
    // does not know counts as missing, and an empty list passes.
    std::vector<std::string> missing;
    for (const std::string& id : wanted)
        if (!Holds(earned, id))
            missing.push_back(id);
    if (!missing.empty())
        throw Stall(fmt::format("The save has not earned {}. It has earned {}.", fmt::join(missing, ", "), Describe()));
}
