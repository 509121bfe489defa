/*
 * Swaps the pane for its shards once and pushes them all with the same impulse. `OnStart` follows
 * `_broken`, so a break that came before it still shows the shards.
 */
#include "props/breakables/GlassBreak.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(GlassBreak, FIELDS(shards, pane, breakSound, forceDir), OPERATIONS(Break, SetShardsActive));

void GlassBreak::SetShardsActive(bool active) {
    pane->SetActive(!active);
    for (const Ref<Rigidbody> shard : shards)
        shard->Owner().SetActive(active);
}

void GlassBreak::Break() {
    if (std::exchange(_broken, true))
        return;
    SetShardsActive(true);
    Audio::Play(breakSound);
    // Pushing at the pane's position, not at each shard's centre, also makes off-centre shards
    // spin.
    for (const Ref<Rigidbody> shard : shards)
        shard->AddForceAtPosition(forceDir, pane->Position(), ForceMode::Impulse);
}
