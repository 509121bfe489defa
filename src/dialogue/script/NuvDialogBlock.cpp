/*
 * Loads a conversation, splits its lines into pages for playing, sets up the scene around it and
 * carries out the lasting effects of one that is skipped. Blocks lead to each other in two ways,
 * through `playBlockAfterIntro` and through the `blockToChain` of an item. `Read` follows both to
 * reject loops, and `ForceSceneChangeRecursive` follows them with no guard of its own, so it needs
 * blocks that do not loop.
 */
#include "dialogue/script/NuvDialogBlock.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "dialogue/cast/NuvCharacterManager.h"
#include "dialogue/script/NuvCharacterContextSet.h"
#include "interface/hub/NuvUndergroundManager.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_ASSET(NuvDialogBlock, "dialogue", FIELDS(items, blockName, contextSet, playBlockAfterIntro, specialCases),
               OPERATIONS(ApplyCharacterContextSet, ForceStartBlock, ForceSceneChangeIfAvailable));

using Type = NuvDialogItem::Type;

void NuvDialogBlock::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this);
    // Comes after the fields are read, because the search follows the links they fill.
    if (std::vector<const NuvDialogBlock*> visited; ChainsTo(*this, visited))
        node.Fail("this conversation chains back to itself");
}

bool NuvDialogBlock::ChainsTo(const NuvDialogBlock& goal, std::vector<const NuvDialogBlock*>& visited) const {
    // Stops the search in a loop that does not contain the goal. For A to B to C to B, asking
    // about A would otherwise circle between B and C forever.
    if (std::ranges::count(visited, this) > 0)
        return false;
    visited.push_back(this);
    const auto leadsThere = [&](Ref<NuvDialogBlock> next) {
        // The goal is compared before descending. It is the first block in `visited`, so a call on
        // it would return false and hide the loop.
        return next && (next.Get() == &goal || next->ChainsTo(goal, visited));
    };
    return leadsThere(playBlockAfterIntro) || std::ranges::any_of(items, leadsThere, &NuvDialogItem::blockToChain);
}

std::vector<NuvDialogItem> NuvDialogBlock::GetProcessedItems() const {
    std::vector<NuvDialogItem> processed;
    for (const NuvDialogItem& item : items) {
        if (item.type != Type::Dialog) {
            processed.push_back(item);
            continue;
        }
        // A line with three pages becomes three copies of the item, each with its own
        // `processedText` and the same actor, look and wait. An empty line still gives one item,
        // since `GetDialogParts` returns at least one page.
        for (std::string& page : item.GetDialogParts())
            processed.emplace_back(item).processedText = std::move(page);
    }
    return processed;
}

// Cases run in the order they are listed. `UseContextSet` applies at both moments, `SkipIntro`
// only when the hub opens and `PlayIntro` only when the runner begins the block.
void NuvDialogBlock::ApplySpecialCases(bool onStart) {
    for (const SpecialCase specialCase : specialCases) {
        if (specialCase == SpecialCase::UseContextSet) {
            ApplyCharacterContextSet();
        } else if (specialCase == SpecialCase::SkipIntro && onStart) {
            Log::Info("Skip Intro");
            if (RM::levelSettings)
                RM::levelSettings->StopLocationDisplayRoutine();
            ForceStartBlock();
        } else if (specialCase == SpecialCase::PlayIntro && !onStart) {
            PlayIntro();
        }
    }
}

void NuvDialogBlock::PlayIntro() const {
    const Ref<LevelSettings> level = RM::levelSettings;
    if (const Ref<NuvUndergroundManager> hub = World::Find<NuvUndergroundManager>()) {
        hub->SetCurrentBlockOverride(playBlockAfterIntro);
    } else if (level) {
        // Handlers from before are dropped, so that just this follow-up runs when the card is
        // done. The lambda holds its own references and does not depend on this block.
        level->onLocationDisplayComplete.Clear();
        level->onLocationDisplayComplete.Add(*level,
                                             [level, next = playBlockAfterIntro] { level->ForcePlayDialog(next); });
    }
    // Last, so that the follow-up is in place before the location card can finish.
    if (level)
        level->ForcePlayLocationIntro();
}

void NuvDialogBlock::ApplyCharacterContextSet() const {
    if (contextSet && RM::nuvCharacterManager)
        RM::nuvCharacterManager->SetCharacterContextSet(contextSet);
}

void NuvDialogBlock::ForceStartBlock() const {
    if (const Ref<NuvUndergroundManager> hub = World::Find<NuvUndergroundManager>())
        hub->PlayCurrentDeliveryMessage();
}

void NuvDialogBlock::ForceSceneChangeIfAvailable() {
    ForceSceneChangeRecursive(this);
}

void NuvDialogBlock::ForceSceneChangeRecursive(Ref<NuvDialogBlock> block) {
    // Goes to the last block of the intro chain first. With A leading to B and B to C, only the
    // items of C are looked at, not those of A or B.
    while (block->playBlockAfterIntro)
        block = block->playBlockAfterIntro;
    for (const NuvDialogItem& item : block->items) {
        if (item.type == Type::SceneChange || item.type == Type::SceneEvent || item.type == Type::ContextSwap)
            item.Enter();
        else if (item.type == Type::BlockChain && item.blockToChain)
            ForceSceneChangeRecursive(item.blockToChain);
    }
}
