#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A row of a text table, seen as named columns of text.
class TextRow {
public:
    virtual ~TextRow() = default;

    int Length() const { return static_cast<int>(Columns().size()); }
    /// Empty for a column that the row does not have.
    virtual std::string GetStringDataByIndex(int i) const = 0;
    std::string operator[](int i) const { return GetStringDataByIndex(i); }
    std::string GetStringData(std::string_view colID) const;
    std::string ToString() const;

private:
    virtual std::span<const std::string_view> Columns() const = 0;
};

/// What the read-only tables of `content/tables/` share. A file is a map from row id to cells, with bars between them.
class TextTable {
public:
    /// A row's position. The names are data, in `rowNames`.
    enum class rowIds : int {};

    std::vector<std::string> rowNames;

protected:
    /// Fills `rowNames`, and returns each row's cells, trimmed.
    std::vector<std::vector<std::string>> Load(std::string_view path, std::size_t columnCount);
    /// These log an error for a row that is not there.
    bool Has(rowIds id) const;
    std::optional<rowIds> Parse(std::string_view nameOrNumber) const;
};

template <class Row>
class TextTableOf : public TextTable {
public:
    std::vector<Row> Rows;

    /// Null if there is no such row.
    const Row* GetRow(rowIds id) const { return Has(id) ? &Rows[static_cast<std::size_t>(id)] : nullptr; }
    const Row* GetRow(std::string_view name) const {
        const std::optional<rowIds> id = Parse(name);
        return id ? GetRow(*id) : nullptr;
    }
    const TextRow* GetGenRow(rowIds id) const { return GetRow(id); }
    const TextRow* GetGenRow(std::string_view name) const { return GetRow(name); }

protected:
    explicit TextTableOf(std::string_view path) {
        for (const std::vector<std::string>& cells : Load(path, std::size(Row::COLUMNS)))
            Rows.emplace_back(cells);
    }
};
