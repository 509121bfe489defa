/*
 * Writes and reads a record through the typed pointers in its fields. The pointer type held in
 * each variant picks the conversion, so a new field type needs only a variant alternative here and
 * in the header, and a Parse that accepts it. Read works in two passes, parsing everything before
 * it assigns anything.
 */
#include "platform/storage/XmlRecord.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

using FieldValue = std::variant<int, float, std::string>;

// The pointer serves only to choose the overload by its type; it is not read. Strings are taken as
// they are, blanks included.
std::optional<FieldValue> Parse(std::string_view text, const std::string*) {
    return std::string(text);
}

template <class Number>
std::optional<FieldValue> Parse(std::string_view text, const Number*) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For text that is all blanks the search gives npos, which min turns into the full length,
    // leaving nothing for from_chars to accept.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An int field refuses "3.5" because parsing stops at the point. The finite check is for
    // floats, where from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string XmlRecord::Write() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16"; // Part of the save format; the text itself is UTF-8.

    pugi::xml_node root = document.append_child(rootName);
    for (const Field& field : fields) {
        const std::string text = std::visit([](const auto* value) { return fmt::format("{}", *value); }, field.value);
        pugi::xml_node element = root.append_child(field.name);
        if (!text.empty())
            element.text() = text.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ", pugi::format_default, pugi::encoding_utf8);
    return xml.str();
}

std::optional<std::string> XmlRecord::Read(std::string_view xml) const {
    pugi::xml_document document;
    // The encoding is stated outright, so that the parser does not go by the declaration, which
    // says utf-16.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return result.description();
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != rootName)
        return fmt::format("the root element is not <{}>", rootName);

    // Values wait here until every field has passed; a bad third field then leaves the first two
    // unchanged.
    std::vector<std::pair<const Field*, FieldValue>> values;
    for (const Field& field : fields) {
        const pugi::xml_node element = root.child(field.name);
        if (!element)
            continue;
        const auto value = std::visit([&](const auto* type) { return Parse(element.text().get(), type); }, field.value);
        if (!value)
            return fmt::format("<{}> does not hold a value of its type", field.name);
        values.emplace_back(&field, *value);
    }
    // std::get finds the right type because Parse was chosen by this same pointer.
    for (const auto& entry : values)
        std::visit([&]<class T>(T* target) { *target = std::get<T>(entry.second); }, entry.first->value);
    return std::nullopt;
}
