#pragma once

#include "platform/content/Script.h"
#include "platform/geometry/Palette.h"
#include "platform/geometry/modelling/Assembly.h"

#include <functional>

struct PrimitiveKind;
struct ShapeOptions;

/// Turns the lines of a model into geometry. Faults throw `ContentError`.
class ModelBuilder {
public:
    explicit ModelBuilder(const ScriptLibrary& library) : _library(library) {}

    /// `request` is a model's name, then colour swaps and palettes.
    Assembly Build(std::string_view request);

private:
    /// What a line takes from those around it.
    struct Scope {
        Palette swaps;        ///< Asked for from outside; they reach into the models that this one uses.
        Palette colors;       ///< The swaps, and this model's own colours.
        std::size_t copy = 0; ///< The number of the nearest enclosing copy, which picks from "red/white".
        int depth = 0;

        Color Resolve(std::string_view text, const WordReader& words) const;
    };

    /// Makes one copy's worth of a line.
    using Maker = std::function<Assembly(const Scope&)>;

    Assembly BuildBlock(const ScriptLine& block, Scope scope);
    void AddLine(Assembly& assembly, const ScriptLine& line, const Scope& scope);
    Maker ReadShape(const PrimitiveKind& kind, WordReader& words, const ShapeOptions& options);
    Maker ReadUse(const ScriptLine& line, WordReader& words);
    static void DefineColors(const ScriptLine& line, Scope& scope);

    const ScriptLibrary& _library;
};
