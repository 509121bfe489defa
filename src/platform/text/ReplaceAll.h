/*
 * Searches on after each replacement, so inserted text is never scanned again.
 */
#pragma once

#include <string>
#include <string_view>

inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
