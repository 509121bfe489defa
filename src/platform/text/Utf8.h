#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Removes the first character from a text that is not empty, and returns it. A malformed byte gives U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

/// Both know the accented letters of western European languages.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace Utf8
