/*
 * Reads a model's script lines and returns their geometry as an Assembly. AddLine reads a line's
 * shape, then its options, and runs the resulting Maker once for each copy. Groups, parts and used
 * models lead back into BuildBlock, with Scope carrying colours, copy number and depth down.
 * Makers refer to the words and options of their line, so they must not outlive the call that read
 * it.
 */
#include "platform/geometry/modelling/ModelBuilder.h"

#include "platform/geometry/modelling/PrimitiveKind.h"
#include "platform/geometry/modelling/ShapeOptions.h"

#include <fmt/core.h>

#include <utility>

namespace {

/// Deeper than this, a model is taken to be using itself.
constexpr int DEEPEST_USE = 12;

/// From the line's own words, so that editing the rest of a file does not reshape its rocks.
std::uint64_t SeedOf(const ScriptLine& line) {
    constexpr std::uint64_t MULTIPLIER = 131;
    std::uint64_t seed = 0;
    for (const std::string& word : line.words)
        for (const char letter : word)
            seed = seed * MULTIPLIER + static_cast<unsigned char>(letter);
    return seed;
}

/// One of the choices in "red/white/blue", going round.
std::string_view Choice(std::string_view choices, std::size_t index) {
    // For "red/white/blue" and index 4, two slashes make three choices, 4 % 3 = 1, and cutting one
    // prefix leaves "white". Without a slash, each index gives the whole text.
    index %= static_cast<std::size_t>(std::ranges::count(choices, '/')) + 1;
    for (; index > 0; --index)
        choices.remove_prefix(choices.find('/') + 1);
    return choices.substr(0, choices.find('/'));
}

bool IsSwap(std::string_view word) {
    return word.starts_with('@') || word.find('=') != word.npos;
}

void IncludePalette(Palette& palette, std::string_view name, const WordReader& words) {
    if (!palette.Include(name))
        words.Fail(fmt::format("there is no palette '{}'", name));
}

Assembly AsPart(Assembly contents, std::string name) {
    contents.name = std::move(name);
    // The holder's own body stays empty, so what AddLine applies afterwards goes into the part's
    // pose and not into its geometry.
    Assembly holder;
    holder.parts.push_back(std::move(contents));
    return holder;
}

/// What tells the parts of one copy from those of the others.
std::string CopySuffix(const ShapeOptions& options, std::size_t index, const Matrix4& partPose) {
    if (options.copies.size() == 1)
        return "";
    if (!options.IsPair())
        return std::to_string(index + 1);
    // The pose lacks the copy's own matrix, so both copies see the same x and get different
    // letters. At x = -0.5 the first is "L" and the second "R"; at 0.5, or at 0, it is the other
    // way round.
    const bool writtenOnLeft = partPose[3].x < 0;
    return (index == 0) == writtenOnLeft ? "L" : "R";
}

} // namespace

Color ModelBuilder::Scope::Resolve(std::string_view text, const WordReader& words) const {
    const std::string_view name = Choice(text, copy);
    const std::optional<Color> color = colors.Resolve(name);
    if (!color)
        words.Fail(fmt::format("there is no colour '{}'", name));
    return *color;
}

Assembly ModelBuilder::Build(std::string_view request) {
    // A request is read like the words after "use". The line has to live until the Maker has run,
    // which still refers to it.
    const ScriptLine line{ScriptLine::Split(request), {}, ""};
    WordReader words(line);
    const Maker make = ReadUse(line, words);
    words.ExpectEnd();
    return make(Scope());
}

// The scope is a copy, so a colour defined here holds for the lines below it and the blocks
// within, but not for the enclosing block.
Assembly ModelBuilder::BuildBlock(const ScriptLine& block, Scope scope) {
    Assembly assembly;
    for (const ScriptLine& line : block.children) {
        const std::string& keyword = line.words.front();
        if (!line.children.empty() && keyword != "group" && keyword != "part")
            line.children.front().Fail("only a 'group' or a 'part' has lines indented below it");
        if (keyword == "color" || keyword == "palette")
            DefineColors(line, scope);
        else
            AddLine(assembly, line, scope);
    }
    return assembly;
}

void ModelBuilder::DefineColors(const ScriptLine& line, Scope& scope) {
    WordReader words(line);
    if (words.Accept("palette")) {
        const std::string& name = words.Word("a palette's name");
        // What is already set is laid over the new palette and so wins. Adding it to the swaps too
        // carries it into the models used below, and keeps later "color" lines from redefining its
        // names.
        for (Palette* palette : {&scope.colors, &scope.swaps}) {
            Palette included;
            IncludePalette(included, name, words);
            included.Include(*palette);
            *palette = std::move(included);
        }
    } else if (words.Accept("color")) {
        const std::string& name = words.Word("a name");
        const Color color = scope.Resolve(words.Word("a colour"), words);
        // With "paint=teal" asked for, a line "color paint red" changes nothing, though its colour
        // must still exist.
        if (!scope.swaps.Overrides(name))
            scope.colors.Set(name, color);
    }
    words.ExpectEnd();
}

void ModelBuilder::AddLine(Assembly& assembly, const ScriptLine& line, const Scope& scope) {
    WordReader words(line);
    const std::string& keyword = words.Word("a shape");
    const std::string partName = keyword == "part" ? words.Word("the part's name") : "";
    const PrimitiveKind* kind = PrimitiveKind::Find(keyword);

    // Declared ahead of the Maker because ReadShape's Maker keeps a reference to it, and looks at
    // it only when run, after Read has filled it in.
    ShapeOptions options;
    Maker make;
    if (kind)
        make = ReadShape(*kind, words, options);
    else if (keyword == "use")
        make = ReadUse(line, words);
    else if (keyword == "group" || keyword == "part")
        make = [&](const Scope& inner) { return BuildBlock(line, inner); };
    else
        words.Fail(fmt::format("'{}' is not a shape", keyword));

    const std::uint64_t seed = SeedOf(line);
    options = ShapeOptions::Read(words, seed);
    // The taper moves into the finish, and the exchange leaves 1 in its place, so that it is not
    // passed on twice.
    if (kind && kind->tapersAlongPath)
        options.finish.endScale = std::exchange(options.taper, Vector2(1)).x;

    Scope inner = scope;
    for (std::size_t i = 0; i < options.copies.size(); ++i) {
        // A line with a single copy keeps the enclosing number, so "red/white" inside a group made
        // twice is red in the first and white in the second.
        inner.copy = options.copies.size() > 1 ? i : scope.copy;
        Assembly piece = make(inner);
        options.Deform(piece.body, seed + inner.copy);
        // Needs the body as Deform left it, and must come before AsPart, which moves that body
        // into a part.
        const Matrix4 placement = options.Placement(piece.body);
        if (!partName.empty())
            piece = AsPart(std::move(piece), partName);
        for (Assembly& part : piece.parts)
            part.name += CopySuffix(options, i, placement * part.pose);
        assembly.Append(std::move(piece), options.copies[i].matrix * placement, options.copies[i].reflection);
    }
}

// The options follow on the line, so they are read only after this returns.
ModelBuilder::Maker ModelBuilder::ReadShape(const PrimitiveKind& kind, WordReader& words, const ShapeOptions& options) {
    // A number here means that the colour was left out. It stays unread as a colour, so that the
    // error below can show the usage.
    const std::string_view color = words.IsNumberNext() ? std::string_view() : words.Word("a colour");
    const std::vector<float> sizes = words.Numbers();
    if (color.empty() || !kind.accepts(sizes))
        words.Fail(fmt::format("expected '{} COLOUR {}', with no negative size", kind.name, kind.usage));

    return [&kind, &words, &options, color, sizes](const Scope& scope) {
        Finish finish = options.finish;
        finish.color = scope.Resolve(color, words);
        if (!options.stripes.empty())
            finish.stripes = scope.Resolve(options.stripes, words);
        Assembly shape;
        shape.body = kind.make(sizes, finish);
        return shape;
    };
}

ModelBuilder::Maker ModelBuilder::ReadUse(const ScriptLine& line, WordReader& words) {
    const ScriptLine& model = _library.Find(words.Word("a model's name"), line);
    std::vector<std::string_view> swaps;
    while (IsSwap(words.Peek()))
        swaps.push_back(words.Word("a swap"));

    return [this, &model, &words, swaps](const Scope& outer) {
        // The requested model is used at depth 0, so twelve nested uses pass and the thirteenth
        // fails.
        if (outer.depth > DEEPEST_USE)
            words.Fail(fmt::format("'{}' uses itself", model.words.back()));
        // Starts from the swaps alone, so the user's own colours reach the used model only through
        // a swap that names them. Swaps apply in order: in "car paint=teal @desert", a "paint" in
        // the desert palette would replace the teal.
        Palette palette = outer.swaps;
        for (const std::string_view swap : swaps) {
            const std::size_t equals = swap.find('=');
            if (equals == swap.npos)
                IncludePalette(palette, swap.substr(1), words);
            else
                palette.Set(swap.substr(0, equals), outer.Resolve(swap.substr(equals + 1), words));
        }
        return BuildBlock(model, {palette, palette, outer.copy, outer.depth + 1});
    };
}
