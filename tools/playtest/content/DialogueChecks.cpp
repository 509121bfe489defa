/*
 * Goes through the dialogue blocks and tests each animation step that has an actor against the
 * clips of that actor's figure templates. A step is paired with its node in the block's file by
 * index, which is how an error gets its line.
 */
#include "playtest/content/DialogueChecks.h"

#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/animation/Animator.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"

namespace {

constexpr std::string_view CAST = "Cast/";

/// The actor's key in the cast, "Sprat" for "Commodore Sprat": its entry's name, or for one written in place its own.
std::string_view CastKey(const NuvDialogActor& actor) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string_view entry = actor.AssetName();
    return entry.empty() ? std::string_view(actor.name) : entry.substr(entry.rfind('/') + 1);
}

/// Whether one of the actor's figures, "Cast/Otis" or "Cast/OtisAsleep", has the clip.
bool CanPlay(const NuvDialogActor& actor, std::string_view gesture) {
    for (const std::string& name : Content::List(ContentStore::TEMPLATES)) {
        if (!name.starts_with(fmt::format("{}{}", CAST, CastKey(actor))))
            continue;
        const Ref<SceneObject> figure = Content::Template(name);
        const Ref<Animator> animator = figure ? figure->GetInChildren<Animator>(Search::All) : nullptr;
        // A figure without an animator or a clip set is passed over, as a later figure may still
        // have the clip.
        if (animator && animator->clips.set && animator->clips.set->FindClip(gesture))
            return true;
    }
    return false;
}

void CheckBlock(const std::string& name) {
    const Ref<NuvDialogBlock> block = Content::Load<NuvDialogBlock>(name);
    const Node* file = PerRun<ContentStore>().FindEntry(TypeOf<NuvDialogBlock>().folder, name);
    const Node* steps = file ? file->Find("items") : nullptr;
    // If the loaded items and the written steps differ in number, an index could point at the
    // wrong line, so the block is skipped.
    if (!block || !steps || steps->Items().size() != block->items.size())
        return;
    for (std::size_t i = 0; i < block->items.size(); ++i) {
        const NuvDialogItem& item = block->items[i];
        if (item.type == NuvDialogItem::Type::Animation && item.actor && !CanPlay(*item.actor, item.animationName))
            Log::Error("{}: no figure of {} in content/templates/Cast can play '{}'", steps->Items()[i].Where(),
                       item.actor->name, item.animationName);
    }
}

} // namespace

void CheckGestures() {
    for (const std::string& name : Content::List(TypeOf<NuvDialogBlock>().folder))
        CheckBlock(name);
}
