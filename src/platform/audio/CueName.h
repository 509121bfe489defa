#pragma once

#include <string>

class Node;

/// The type for an authored field that names a cue: a string that warns, with file and line, if there is no such cue.
struct CueName : std::string {
    using std::string::string;
    CueName(std::string name) : std::string(std::move(name)) {}

    const std::string& Text() const { return *this; }
};

void ReadPlain(CueName& value, const Node& node);
