#pragma once

#include "dialogue/tables/TextTable.h"

class MessagesRow final : public TextRow {
public:
    static constexpr std::string_view COLUMNS[] = {"Text", "IsNell", "ResponseTime", "NextMessageID"};

    std::string _Text;
    bool _IsNell = false;
    float _ResponseTime = 0;    ///< Seconds.
    std::string _NextMessageID; ///< Empty at the end of a conversation.

    /// A cell that does not parse is logged, and leaves its field as it is.
    explicit MessagesRow(std::span<const std::string> cells);

    std::string GetStringDataByIndex(int i) const override;

private:
    std::span<const std::string_view> Columns() const override { return COLUMNS; }
};

/// Drafts of Nell's text conversations. The phone itself plays dialogue blocks.
class Messages final : public TextTableOf<MessagesRow> {
public:
    Messages() : TextTableOf("tables/messages.yaml") {}

    static const Messages& Instance();
};
