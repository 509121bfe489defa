#pragma once

#include <string>
#include <vector>

/// A list of strings that can be authored as one field. An index outside it throws.
struct StringArray {
    std::vector<std::string> names;

    std::string& operator[](std::size_t index) { return names.at(index); }
    const std::string& operator[](std::size_t index) const { return names.at(index); }
};
