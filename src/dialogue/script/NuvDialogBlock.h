#pragma once

#include "dialogue/script/NuvDialogItem.h"
#include "platform/content/Asset.h"

/// A conversation: its steps in order, and what it sets up when it starts (docs/authoring/dialogue.md).
class NuvDialogBlock final : public Asset {
public:
    enum class SpecialCase { UseContextSet, SkipIntro, PlayIntro };

    std::string blockName = "New Block"; ///< For developer panels.
    std::vector<NuvDialogItem> items;
    Ref<NuvCharacterContextSet> contextSet;  ///< For `UseContextSet`.
    Ref<NuvDialogBlock> playBlockAfterIntro; ///< For `PlayIntro`: follows the location card.
    std::vector<SpecialCase> specialCases;

    /// The items, with each spoken line split into one item for each page.
    std::vector<NuvDialogItem> GetProcessedItems() const;

    /// `onStart` is true when the hub opens, and false when the runner begins the block.
    void ApplySpecialCases(bool onStart);
    void ApplyCharacterContextSet() const;
    /// Has the hub play its current block.
    void ForceStartBlock() const;

    /// Carries out what must happen even when the conversation is skipped: scene changes and events, and context swaps.
    void ForceSceneChangeIfAvailable();
    static void ForceSceneChangeRecursive(Ref<NuvDialogBlock> block);

    /// Fails if the block leads back to itself.
    void Read(const Node& node, Reader& reader);

private:
    void PlayIntro() const;
    bool ChainsTo(const NuvDialogBlock& goal, std::vector<const NuvDialogBlock*>& visited) const;
};
