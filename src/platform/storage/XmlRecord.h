#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Binds the fields of a plain record to XML elements, one per field, to write or read it:
///
///     XmlRecord Xml() { return {"Options", {{"volume", &volume}, {"language", &language}}}; }
struct XmlRecord {
    struct Field {
        const char* name;
        std::variant<int*, float*, std::string*> value;
    };

    const char* rootName;
    std::vector<Field> fields;

    /// Indented text with a declaration. Floats take the shortest form that reads back the same.
    std::string Write() const;

    /// Sets each field whose element is present, in any order, and skips unknown elements. On malformed text, another
    /// root or a value of the wrong type it changes nothing and returns what was wrong.
    [[nodiscard]] std::optional<std::string> Read(std::string_view xml) const;
};
