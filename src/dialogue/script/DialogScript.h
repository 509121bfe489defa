#pragma once

class Node;
class Reader;
struct NuvDialogItem;

/// How content writes the steps of a conversation: one line each, as in a play (docs/authoring/dialogue.md).
namespace DialogScript {

/// Throws `ContentError`.
void ReadItem(NuvDialogItem& item, const Node& node, Reader& reader);

} // namespace DialogScript
