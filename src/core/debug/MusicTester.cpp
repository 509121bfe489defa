/*
 * Offers the entries of the `MusicTrack` enumeration as a grid, starts the one pressed and shows
 * the cue of the current track. Without a music manager it draws nothing.
 */
#include "core/debug/MusicTester.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/panels/Panel.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(MusicTester, FIELDS(columns));

void MusicTester::OnPanels() {
    if (!RM::musicManager)
        return;
    const std::vector<Enumeration::Entry>& tracks = Enumeration::Of<MusicTrack>().Entries();
    std::vector<std::string> names;
    for (const Enumeration::Entry& track : tracks)
        names.emplace_back(track.name);

    if (int picked = -1; Panel::SelectionGrid(picked, names, columns)) {
        // The grid gives a position, which need not equal the enumerator's value, so the value is
        // looked up in `tracks`, whose order `names` shares.
        RM::musicManager->SetMusic(static_cast<MusicTrack>(tracks[static_cast<std::size_t>(picked)].value));
        RM::musicManager->StartMusic();
    }
    if (const Cue* cue = Audio::FindCue(MusicManager::CueOf(RM::musicManager->GetCurrentMusic()))) {
        Log::Info("{}", cue->name);
        Panel::Label(fmt::format("Music: {}. Volume: {}", cue->name, cue->volume));
    }
}
