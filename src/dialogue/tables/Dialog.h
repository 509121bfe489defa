/*
 * Defines a table whose rows hold one text in two languages, with the cells taken in the order of
 * `COLUMNS`.
 */
#pragma once

#include "dialogue/tables/TextTable.h"

class DialogRow final : public TextRow {
public:
    static constexpr std::string_view COLUMNS[] = {"Text", "TextSpanish"};

    std::string _Text;
    std::string _TextSpanish;

    // Needs at least two cells. A new column has to be added to `COLUMNS`, here and in
    // `GetStringDataByIndex`.
    explicit DialogRow(std::span<const std::string> cells) : _Text(cells[0]), _TextSpanish(cells[1]) {}

    std::string GetStringDataByIndex(int i) const override { return i == 0 ? _Text : i == 1 ? _TextSpanish : ""; }

private:
    std::span<const std::string_view> Columns() const override { return COLUMNS; }
};

/// A few sentences for trying out a table in two languages.
class Dialog final : public TextTableOf<DialogRow> {
public:
    Dialog() : TextTableOf("tables/dialog.yaml") {}

    static const Dialog& Instance();
};
