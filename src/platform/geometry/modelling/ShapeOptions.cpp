/*
 * Reads the options that follow a shape's sizes, then applies them to a solid. ReadAll offers each
 * word to three groups of options until the line ends, and the results collect in one
 * ShapeOptions. Most options overwrite a field, so their order is free. Those that copy multiply
 * the copies made so far, so their order counts. Deform later changes the solid itself, and
 * Placement gives the matrix that puts it in place.
 */
#include "platform/geometry/modelling/ShapeOptions.h"

#include "platform/content/Script.h"
#include "platform/math/Random.h"

#include <fmt/core.h>

#include <utility>

namespace {

using Copy = ShapeOptions::Copy;

constexpr int MOST_SIDES = 256;
// Bounds the count of one option and also the product of several: `repeat` with 100 twice would
// make 10000 and is refused.
constexpr int MOST_COPIES = 4096;
constexpr float SCATTER_SIZE_SPREAD = 0.25f;

// Both send a ring's arc upwards, as an arch.
const Matrix4 ALONG_X(0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1);
// A ring's arc starts at +x and turns towards +z. Since z becomes y here, half a ring stands up as
// an arch.
const Matrix4 ALONG_Z(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1);

/// Reads the options of one line.
class OptionReader {
public:
    OptionReader(WordReader& words, std::uint64_t seed) : _words(words), _random(seed) {}

    ShapeOptions ReadAll() {
        while (!_words.AtEnd())
            if (!ReadShaping() && !ReadPlacing() && !ReadCopying())
                _words.Fail(_words.IsNumberNext() ? fmt::format("one number too many at '{}'", _words.Peek())
                                                  : fmt::format("'{}' is not an option", _words.Peek()));
        // The options are moved out, so a reader serves for one call.
        return std::move(_options);
    }

private:
    bool ReadShaping() {
        if (_words.Accept("sides"))
            _options.finish.sides = Count(3, MOST_SIDES);
        else if (_words.Accept("taper"))
            ReadTaper();
        else if (_words.Accept("lean"))
            _options.lean = {_words.Number(), _words.Number()};
        else if (_words.Accept("bevel"))
            _options.finish.bevel = Size();
        else if (_words.Accept("round"))
            _options.finish.cornerRadius = Size();
        else if (_words.Accept("arc"))
            _options.finish.arc = Size();
        else if (_words.Accept("rough"))
            _options.roughness = Size();
        else if (_words.Accept("stripes"))
            _options.stripes = _words.Word("a colour");
        else if (_words.Accept("smooth"))
            _options.smooth = true;
        else
            return false;
        return true;
    }

    bool ReadPlacing() {
        if (_words.Accept("at"))
            _options.position = Triple();
        else if (_words.Accept("rot"))
            _options.degrees = OneOrTriple(Vec3::UP);
        else if (_words.Accept("scale"))
            _options.scale = OneOrTriple(Vec3::ONE);
        else if (_words.Accept("mid"))
            _options.centred = true;
        else if (_words.Accept("along"))
            ReadAlong();
        else
            return false;
        return true;
    }

    bool ReadCopying() {
        if (_words.Accept("mirror"))
            ReadMirror();
        else if (_words.Accept("repeat"))
            ReadRepeat();
        else if (_words.Accept("around"))
            ReadAround();
        else if (_words.Accept("scatter"))
            ReadScatter();
        else
            return false;
        return true;
    }

    void ReadTaper() {
        const float x = _words.Number();
        // The second number is for z. `taper 0.5` narrows both axes, while `taper 0.5 1` narrows x
        // alone.
        _options.taper = {x, _words.IsNumberNext() ? _words.Number() : x};
    }

    void ReadAlong() {
        const Vector3 axis = Axis(_words.Word("an axis"));
        // `along y` leaves the solid upright but still centres it.
        _options.layDown = axis == Vec3::RIGHT ? ALONG_X : axis == Vec3::FORWARD ? ALONG_Z : Matrix4(1);
        _options.centred = true;
    }

    void ReadMirror() {
        // Each letter doubles the copies, so `mirror xz` makes four.
        for (const char letter : _words.Word("an axis")) {
            const Vector3 reflection = Vec3::ONE - Axis({&letter, 1}) * 2.0f;
            // The unchanged copy comes first, and IsPair relies on finding the reflected one
            // second. The mirror plane passes through the origin, not through the shape.
            Multiply(2, [&](float i) { return i == 0 ? Copy() : Copy{PoseMatrix({}, {}, reflection), reflection}; });
        }
    }

    void ReadRepeat() {
        const int count = Count(1, MOST_COPIES);
        const Vector3 step = Triple();
        // The count includes the original, which has no offset: `repeat 3 2 0 0` puts copies at 0,
        // 2 and 4.
        Multiply(count, [&](float i) { return Copy{PoseMatrix(step * i, {}, Vec3::ONE)}; });
    }

    void ReadAround() {
        const int count = Count(1, MOST_COPIES);
        // The axis may be left out. A single character that is not a number is taken as an axis; a
        // longer word is left to be read as the next option.
        const Vector3 axis =
            _words.Peek().size() == 1 && !_words.IsNumberNext() ? Axis(_words.Word("an axis")) : Vec3::UP;
        // Without an angle the copies share a full turn: 6 of them stand 60 degrees apart.
        const float step = _words.IsNumberNext() ? _words.Number() : 360 / static_cast<float>(count);
        Multiply(count, [&](float i) { return Copy{PoseMatrix({}, AngleAxis(step * i, axis), Vec3::ONE)}; });
    }

    /// Steps by the two irrational fractions that fill a square most evenly, so copies neither clump nor line up.
    /// Each copy turns and scales about the place that `at` gives.
    void ReadScatter() {
        constexpr Vector2 EVEN_STEP{0.7548777f, 0.5698403f};
        const int count = Count(1, MOST_COPIES);
        // Braces evaluate from left to right, so the first number is the width in x and the second
        // the depth in z. Parentheses would not promise that order.
        const Vector2 patch{Size(), Size()};
        const Vector2 start{_random.Value(), _random.Value()};
        // Taken as it stands now, so `at` has to come before `scatter` on the line to count here.
        const Vector3 centre = _options.position;
        Multiply(count, [&](float i) {
            // The fraction lies from 0 up to 1, and taking off 0.5 centres the patch: 0.75 in a
            // patch 4 wide lands at 1.
            const Vector2 place = (glm::fract(start + EVEN_STEP * i) - 0.5f) * patch;
            const Quaternion turn = Euler(0, _random.Range(0, 360), 0);
            const Vector3 size(1 + _random.Range(-SCATTER_SIZE_SPREAD, SCATTER_SIZE_SPREAD));
            // The right-hand matrix brings the shape's place to the origin first. Without it, the
            // turn would swing the shape round the origin and the scale would shift it.
            return Copy{PoseMatrix(centre + Vector3(place.x, 0, place.y), turn, size) *
                        PoseMatrix(-centre, {}, Vec3::ONE)};
        });
    }

    /// Makes `count` of all the copies so far.
    template <class MakeCopy>
    void Multiply(int count, MakeCopy makeCopy) {
        const std::vector<Copy> earlier = std::exchange(_options.copies, {});
        // Checked before anything is built. Neither factor exceeds the limit, so the product fits
        // an int.
        if (static_cast<int>(earlier.size()) * count > MOST_COPIES)
            _words.Fail(fmt::format("a line may make at most {} copies", MOST_COPIES));
        for (int i = 0; i < count; ++i) {
            // Made once for each step, not for each earlier copy, so a group that is scattered
            // keeps its arrangement.
            const Copy step = makeCopy(static_cast<float>(i));
            // The new step multiplies from the left and so moves the earlier copies as a whole.
            // Reflections multiply by axis, so mirroring twice in x gives -1 * -1 = 1.
            for (const Copy& copy : earlier)
                _options.copies.push_back({step.matrix * copy.matrix, step.reflection * copy.reflection});
        }
    }

    Vector3 Axis(std::string_view name) const {
        if (name != "x" && name != "y" && name != "z")
            _words.Fail(fmt::format("'{}' is not an axis", name));
        return name == "x" ? Vec3::RIGHT : name == "y" ? Vec3::UP : Vec3::FORWARD;
    }

    int Count(int least, int most) {
        const float count = _words.Number();
        // The range is tested before the conversion, which therefore cannot overflow.
        if (count != std::floor(count) || count < static_cast<float>(least) || count > static_cast<float>(most))
            _words.Fail(fmt::format("expected a whole number from {} to {}, not {}", least, most, count));
        return static_cast<int>(count);
    }

    float Size() {
        const float size = _words.Number();
        if (size < 0)
            _words.Fail(fmt::format("a size cannot be {}", size));
        return size;
    }

    Vector3 Triple() { return {_words.Number(), _words.Number(), _words.Number()}; }

    /// A lone number stands for that multiple of `unit`.
    Vector3 OneOrTriple(Vector3 unit) {
        const float first = _words.Number();
        // `rot 45` turns 45 degrees about y, and `scale 2` doubles all three axes. A second number
        // commits the line to a third.
        return _words.IsNumberNext() ? Vector3{first, _words.Number(), _words.Number()} : unit * first;
    }

    WordReader& _words;
    // Seeded once for the line, so a second `scatter` goes on with the sequence and does not
    // repeat the first.
    RandomGenerator _random;
    ShapeOptions _options;
};

} // namespace

ShapeOptions ShapeOptions::Read(WordReader& words, std::uint64_t seed) {
    return OptionReader(words, seed).ReadAll();
}

void ShapeOptions::Deform(Solid& solid, std::uint64_t seed) const {
    // Skipped when it would change nothing. Smoothing has to come last, because tapering and
    // roughening both rebuild flat normals and would undo it.
    if (taper != Vector2(1) || lean != Vector2(0))
        solid.TaperAndLean(taper, lean);
    if (roughness > 0)
        solid.Roughen(roughness, seed);
    if (smooth)
        solid.Smooth();
}

Matrix4 ShapeOptions::Placement(const Solid& solid) const {
    const Vector3 centre = centred ? Vec3::UP * solid.Measure().center.y : Vec3::ZERO;
    // Applies from right to left: the solid is centred on its middle height, laid down, then
    // posed. The scale therefore acts on the axes as they are after laying down.
    return PoseMatrix(position, Euler(degrees), scale) * layDown * PoseMatrix(-centre, {}, Vec3::ONE);
}
