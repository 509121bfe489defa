#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/math/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"
#include "playtest/Continuation.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

#include <fmt/core.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

// The robot's story is run in a process of its own, under a terminal so that each line of its log reaches us as it is
// written, and killed at a random moment. Its log names each record of progress just before it is written, and says
// when the write has returned, so the save that it leaves can be held to what it was doing when it died.

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int DEFAULT_KILLS = 200;
constexpr int JOBS = 3; ///< Stories at once: the machine is shared.
constexpr std::string_view WRITING = "DATA TO SAVE ON CLOUD :: ", WRITTEN = "Saving Game Data Android";
constexpr std::string_view RECORD_END = "</GameSaveData>";
constexpr std::string_view CLOUD_FOLDER = "cloud", CLOUD_FILE = "savedata.save";

using Progress = SerializerHelper<GameSaveData>;
using Preferences = SerializerHelper<PreferenceSaveData>;

/// What a story's log has said about its saves so far.
struct Journal {
    std::vector<std::string> records; ///< Each record of progress that it began to write, in order.
    int written = 0;                  ///< Writes that it said had returned.
    bool preferencesWritten = false;
    std::string partial; ///< A line, or a record, not yet ended.

    /// Takes what the terminal gave. Returns whether a write has just begun.
    bool Read(std::string_view bytes) {
        bool began = false;
        for (const char c : bytes) {
            if (c == '\r')
                continue;
            partial += c;
            if (c != '\n')
                continue;
            const bool inRecord = partial.starts_with(WRITING);
            if (inRecord && partial.find(RECORD_END) == std::string::npos)
                continue;
            if (inRecord) {
                records.push_back(partial.substr(WRITING.size()));
                began = true;
            } else if (partial.starts_with(WRITTEN)) {
                ++written;
            } else if (partial.starts_with("cant find local prefs")) { // Said once the new settings are saved.
                preferencesWritten = true;
            }
            partial.clear();
        }
        return began;
    }

    bool IsWriting() const { return written < std::ssize(records); }
    /// The records that the save may hold: the last one written, and the one being written. None is no record.
    std::vector<std::optional<std::string>> Allowed() const {
        std::vector<std::optional<std::string>> allowed;
        const auto at = [&](int index) {
            return index >= 0 ? std::optional(records[static_cast<std::size_t>(index)]) : std::nullopt;
        };
        allowed.push_back(at(written - 1));
        if (IsWriting())
            allowed.push_back(at(written));
        return allowed;
    }
};

/// One run of the story.
struct Child {
    pid_t pid = -1;
    int terminal = -1;
    fs::path folder;
    Journal journal;
    Clock::time_point began = Clock::now(), ended;
    std::optional<Clock::time_point> killAt;
    int killAtWrite = 0; ///< Killed `delay` after the write of this number begins; 0 if at `killAt`.
    std::chrono::microseconds delay{};
    int status = 0;
    bool leftDraft = false;

    bool IsRunning() const { return pid > 0; }
};

/// A player who is signed in keeps the cloud's copy in the save's folder, so that both are continued together.
Child Spawn(const Options& options, const fs::path& folder, bool signedIn) {
    std::vector<std::string> arguments = {fs::read_symlink("/proc/self/exe"), "story",      "-vv", "--seed",
                                          std::to_string(options.seed),       "--save-dir", folder};
    if (signedIn)
        arguments.insert(arguments.end(), {"--cloud-dir", folder / CLOUD_FOLDER});
    for (const fs::path& content : options.contentFolders)
        arguments.insert(arguments.end(), {"--content", content});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Child child{.folder = folder};
    std::fflush(stdout);
    child.pid = forkpty(&child.terminal, nullptr, nullptr, nullptr);
    if (child.pid < 0)
        throw std::runtime_error("could not start a story");
    if (child.pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

/// Reads whatever it has written. False once it has closed its end.
bool Drain(Child& child) {
    std::array<char, 1 << 14> buffer{};
    const ssize_t count = read(child.terminal, buffer.data(), buffer.size());
    if (count <= 0)
        return false;
    if (child.journal.Read({buffer.data(), static_cast<std::size_t>(count)}) && child.killAtWrite > 0 &&
        std::ssize(child.journal.records) == child.killAtWrite)
        child.killAt = Clock::now() + child.delay;
    return true;
}

void Reap(Child& child, bool kill) {
    if (kill)
        ::kill(child.pid, SIGKILL);
    waitpid(child.pid, &child.status, 0);
    while (Drain(child)) {
    }
    close(child.terminal);
    child.pid = -1;
    child.ended = Clock::now();
    child.leftDraft = fs::exists(child.folder / "store.txt.new");
}

/// Runs `count` children, `jobs` at a time, until each has been killed or has ended. `start` gives each its plan.
void RunAll(std::vector<Child>& children, std::size_t jobs, const std::function<Child()>& start, int count) {
    std::vector<std::size_t> running;
    while (std::ssize(children) < count || !running.empty()) {
        while (running.size() < jobs && std::ssize(children) < count) {
            children.push_back(start());
            running.push_back(children.size() - 1);
        }
        std::vector<pollfd> terminals;
        Clock::time_point soonest = Clock::time_point::max();
        for (const std::size_t index : running) {
            terminals.push_back({.fd = children[index].terminal, .events = POLLIN});
            if (children[index].killAt)
                soonest = std::min(soonest, *children[index].killAt);
        }
        // A kill that is due within the millisecond is waited for here, closer than a poll can time it.
        const auto wait = soonest - Clock::now();
        const int timeout =
            soonest == Clock::time_point::max()
                ? 100
                : static_cast<int>(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count() - 1));
        poll(terminals.data(), terminals.size(), timeout);
        for (std::size_t i = 0; i < running.size(); ++i) {
            Child& child = children[running[i]];
            bool open = true;
            if (terminals[i].revents & (POLLIN | POLLHUP | POLLERR))
                open = Drain(child);
            while (child.killAt && *child.killAt > Clock::now() &&
                   *child.killAt - Clock::now() < std::chrono::milliseconds(1)) {
            }
            const bool due = child.killAt && *child.killAt <= Clock::now();
            if (due || !open)
                Reap(child, due);
        }
        std::erase_if(running, [&](std::size_t index) { return !children[index].IsRunning(); });
    }
}

/// What a kill left behind, read as the game reads it on its next start.
struct Leftover {
    bool whole = true; ///< The file read, and each record in it too.
    std::optional<std::string> progress;
    std::optional<std::string> cloud; ///< The copy in the cloud, if the player was signed in and it was sent.
    bool hasPreferences = false;
};

Leftover Read(const fs::path& folder) {
    Leftover left;
    if (!fs::exists(folder / "store.txt"))
        return left;
    KeyValueStore::Open(folder);
    left.whole = !KeyValueStore::File().empty() && fs::exists(KeyValueStore::File());
    if (KeyValueStore::HasKey(DataManager::GAME_SAVE_DATA_PREFS_KEY)) {
        left.progress = KeyValueStore::GetString(DataManager::GAME_SAVE_DATA_PREFS_KEY);
        left.whole = left.whole && Progress::TryXmlToObject(*left.progress);
    }
    if (const fs::path cloud = folder / CLOUD_FOLDER / CLOUD_FILE; fs::exists(cloud)) {
        left.cloud = SaveFile::Read(cloud).value_or("");
        left.whole = left.whole && Progress::TryXmlToObject(*left.cloud);
    }
    left.hasPreferences = KeyValueStore::HasKey(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY);
    if (left.hasPreferences)
        left.whole = left.whole &&
                     Preferences::TryXmlToObject(KeyValueStore::GetString(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY));
    return left;
}

/// Empty if the save is one that the story had written or was writing.
std::string JudgeLeftover(const Child& child, const Leftover& left) {
    if (!left.whole)
        return "the save is torn or unreadable";
    if (child.journal.preferencesWritten && !left.hasPreferences)
        return "the settings, written at the start, are gone";
    // The cloud's copy is sent after the local one is written, and so may be a record or two behind it.
    const std::vector<std::string>& records = child.journal.records;
    if (left.cloud && std::ranges::find(records, *left.cloud) == records.end())
        return fmt::format("the cloud holds {}, which the story never wrote", *left.cloud);
    if (const auto allowed = child.journal.Allowed(); std::ranges::find(allowed, left.progress) != allowed.end())
        return "";
    return fmt::format("the save holds {}, but the story had written {} and was {}",
                       left.progress ? *left.progress : "no progress", child.journal.written,
                       child.journal.IsWriting() ? "writing the next" : "writing nothing");
}

/// Empty if the game, started on the save, took the newest record that it holds. With one device, that is always the
/// local one: the cloud's copy is sent after it, and so is the same or older.
std::string JudgeLoaded(const Leftover& left, const Continuation& continued) {
    if (!left.progress)
        return "";
    GameSaveData local = Progress::XmlToObject(*left.progress), loaded = Progress::XmlToObject(continued.progress);
    // Starting may count an achievement up, as anything that the player does may: none may have gone down.
    const bool lost = std::ranges::any_of(local.AchievementCounts(), [&](const auto& count) {
        return loaded.AchievementCount(count.first) < count.second;
    });
    // The delivery is judged by where Continue leads, past the end of the list too.
    local.deliveryIndex = loaded.deliveryIndex = 0;
    local.achievements = loaded.achievements = "";
    if (local == loaded && !lost)
        return "";
    return fmt::format("the game took {}, not the newer {} on this device", continued.progress, *left.progress);
}

/// Empty if finishing the game wrote one record, finished and past the last delivery: one that is finished while still
/// at a delivery of the story would replay it.
std::string JudgeEnding(const std::vector<std::string>& records, std::size_t deliveries) {
    bool finished = false;
    for (const std::string& record : records) {
        const GameSaveData progress = Progress::XmlToObject(record);
        if (progress.gameComplete > 0 && !finished && std::cmp_less(progress.deliveryIndex, deliveries))
            return fmt::format("finishing the game first wrote a finished game at delivery {}", progress.deliveryIndex);
        finished = progress.gameComplete > 0;
    }
    return "";
}

/// Each delivery of the list, as it stands.
struct Delivery {
    std::string scene;
    bool aside = false;
};

std::vector<Delivery> Deliveries(const Options& options) {
    const Session session(options);
    std::vector<Delivery> deliveries;
    for (const Ref<NuvDelivery> delivery : NuvDeliveryEditor::Load().deliveryList)
        deliveries.push_back({delivery->scene, delivery->aside});
    return deliveries;
}

/// The delivery that Continue must lead to from this record, as a scene; empty if there must be no Continue.
std::string ExpectedScene(const std::optional<std::string>& saved, const std::vector<Delivery>& deliveries) {
    const int saidIndex = saved ? Progress::XmlToObject(*saved).deliveryIndex : 0;
    if (saidIndex <= 0)
        return "";
    // A finished story goes on at its last delivery, which is not an aside.
    auto index = static_cast<std::size_t>(std::min(saidIndex, static_cast<int>(deliveries.size()) - 1));
    while (saidIndex >= std::ssize(deliveries) && index > 0 && deliveries[index].aside)
        --index;
    return deliveries[index].scene;
}

} // namespace

bool RunKills(const Options& options) {
    const int kills = options.subject.empty() ? DEFAULT_KILLS : std::stoi(options.subject);
    const TemporaryFolder scratch;
    const fs::path root = options.saveFolder.empty() ? scratch.Path() : options.saveFolder;
    fs::create_directories(root);

    // Whole stories first, as many at once as there will be, to learn how long one runs and how many saves it writes.
    std::vector<Child> whole;
    int started = 0;
    RunAll(
        whole, JOBS, [&] { return Spawn(options, root / fmt::format("whole-{}", started++), false); }, JOBS);
    double storySeconds = INFINITE;
    for (const Child& story : whole) {
        storySeconds = std::min(storySeconds, std::chrono::duration<double>(story.ended - story.began).count());
        if (!WIFEXITED(story.status) || WEXITSTATUS(story.status) != 0 || story.journal.records.empty() ||
            story.journal.records != whole.front().journal.records) {
            fmt::print(stderr, "error: the story did not succeed, or saved otherwise in another run\n");
            return false;
        }
    }
    const int writes = static_cast<int>(whole.front().journal.records.size());
    fmt::print("the whole story: {:.1f} s, {} saves\n", storySeconds, writes);
    const std::vector<Delivery> deliveries = Deliveries(options);
    int faults = 0;
    if (const std::string fault = JudgeEnding(whole.front().journal.records, deliveries.size()); !fault.empty()) {
        ++faults;
        fmt::print(stderr, "error: {}\n", fault);
    }

    // Half are killed at any moment, half in the millisecond after a save begins: its write and flush take that long.
    // Half of each are signed in to the cloud.
    RandomGenerator random(options.seed);
    int index = 0;
    std::vector<Child> children;
    RunAll(
        children, JOBS,
        [&] {
            Child child = Spawn(options, root / fmt::format("kill-{:03}", index), index % 4 >= 2);
            if (index++ % 2 == 0) {
                child.killAt = child.began + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(storySeconds * random.Value()));
            } else {
                child.killAtWrite = random.RangeInt(1, writes + 1);
                child.delay = std::chrono::microseconds(random.RangeInt(0, 1000));
            }
            return child;
        },
        kills);

    // Each save that the kills left, read and continued as the game would on its next start. Saves of the same bytes
    // start the same game, so each is continued once.
    int midWrite = 0, drafts = 0, ended = 0, cloudBehind = 0;
    std::map<std::string, Continuation> continued;
    std::map<std::string, int> resumedAt;
    for (const Child& child : children) {
        const bool killed = WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGKILL;
        ended += !killed;
        midWrite += killed && child.journal.IsWriting();
        drafts += child.leftDraft;
        const std::string bytes = SaveFile::Read(child.folder / "store.txt").value_or("") + '\0' +
                                  SaveFile::Read(child.folder / CLOUD_FOLDER / CLOUD_FILE).value_or("");
        const Leftover left = Read(child.folder);
        std::string fault = JudgeLeftover(child, left);
        cloudBehind += left.cloud && left.cloud != left.progress;
        if (fault.empty()) {
            const auto [entry, first] = continued.try_emplace(bytes);
            if (first)
                entry->second = Continuation::From(options, child.folder, ExpectedScene(left.progress, deliveries));
            fault = entry->second.fault.empty() ? JudgeLoaded(left, entry->second) : entry->second.fault;
            ++resumedAt[entry->second.scene.empty() ? "the title, with no Continue" : entry->second.scene];
        }
        if (!fault.empty()) {
            ++faults;
            fmt::print(stderr, "error: {}: {}\n", child.folder.filename().string(), fault);
        }
    }
    for (const auto& [scene, count] : resumedAt)
        fmt::print("resumed at {}: {}\n", scene, count);
    fmt::print(R"({{"ok": {}, "kills": {}, "killedMidWrite": {}, "draftsLeft": {}, "endedFirst": {}, )"
               R"("cloudBehind": {}, "savesContinued": {}, "faults": {}}})"
               "\n",
               faults == 0, kills - ended, midWrite, drafts, ended, cloudBehind, continued.size(), faults);
    return faults == 0;
}
