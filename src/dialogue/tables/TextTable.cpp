/*
 * Loads text tables and resolves rows by position or by name. `Load` fills `rowNames` in the same
 * order as the cells it returns, so one index serves both. A lookup by name goes through `Parse`
 * to a position, and `Has` then checks that position before a row is read.
 */
#include "dialogue/tables/TextTable.h"

#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"
#include "platform/text/Localization.h"

#include <charconv>

std::string TextRow::GetStringData(std::string_view colID) const {
    // For an unknown column, `find` gives the end, so the index equals the column count, and that
    // reads as empty.
    return GetStringDataByIndex(static_cast<int>(std::ranges::find(Columns(), colID) - Columns().begin()));
}

std::string TextRow::ToString() const {
    std::string text;
    for (const std::string_view column : Columns())
        text += fmt::format("{{{} : {}}} ", column, GetStringData(column));
    return text;
}

std::vector<std::vector<std::string>> TextTable::Load(std::string_view path, std::size_t columnCount) {
    std::vector<std::vector<std::string>> rows;
    for (const Node& row : Content::Document(path).Entries()) {
        rowNames.push_back(row.Key());
        // Pads a short row with empty cells and drops surplus ones, so every row has `columnCount`
        // cells.
        rows.emplace_back(Localization::SplitAtBars(row.AsString())).resize(columnCount);
    }
    return rows;
}

bool TextTable::Has(rowIds id) const {
    const int index = static_cast<int>(id);
    if (index >= 0 && index < std::ssize(rowNames))
        return true;
    Log::Error("{} not found: the table has {} rows", index, rowNames.size());
    return false;
}

std::optional<TextTable::rowIds> TextTable::Parse(std::string_view nameOrNumber) const {
    if (const auto name = std::ranges::find(rowNames, nameOrNumber); name != rowNames.end())
        return static_cast<rowIds>(name - rowNames.begin());

    int number = 0;
    const char* end = nameOrNumber.data() + nameOrNumber.size();
    // The whole text must be a number: "12" passes, "12a" does not. The range is left to `Has`.
    if (const auto parsed = std::from_chars(nameOrNumber.data(), end, number);
        parsed.ec == std::errc() && parsed.ptr == end)
        return static_cast<rowIds>(number);
    Log::Error("{} is not a member of the rowIds enumeration.", nameOrNumber);
    return std::nullopt;
}
