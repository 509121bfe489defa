/*
 * Draws closed contours as a picture of signed distances. Each edge lowers the distance of the
 * pixels near it and marks, row by row, where it is crossed. A sum of those marks from left to
 * right then tells inside from outside and gives the distance its sign. The contours must be
 * closed, or the sum would not return to zero and the rest of the row would count as inside.
 */
#include "platform/text/DistanceField.h"

namespace {

/// What is known of one pixel's centre.
struct Sample {
    float distanceSquared = INFINITE;
    int windingChange = 0; ///< From the pixel on its left.
};

/// Each edge visits only the pixels within its reach.
class Sampler {
public:
    Sampler(int width, int height) : _width(width), _height(height), _samples(width * height) {}

    const Sample& At(int x, int y) const { return _samples[y * _width + x]; }

    void MeasureDistances(const ContourEdge& edge, float reach) {
        const Vector2 low = glm::min(edge.from, edge.to) - reach, high = glm::max(edge.from, edge.to) + reach;
        const Vector2 along = edge.to - edge.from;
        const int firstX = std::max(FloorToInt(low.x), 0), endX = std::min(CeilToInt(high.x), _width);
        const int firstY = std::max(FloorToInt(low.y), 0), endY = std::min(CeilToInt(high.y), _height);
        for (int y = firstY; y < endY; ++y) {
            for (int x = firstX; x < endX; ++x) {
                const Vector2 offset = Vector2(x, y) + 0.5f - edge.from;
                // Subtracts the edge's nearest point. With an edge along (4, 0) and an offset of
                // (1, 3), the fraction is 4 / 16 = 0.25, the gap (0, 3) and its square 9.
                const Vector2 gap = offset - along * InverseLerp(0, LengthSquared(along), Dot(offset, along));
                float& nearest = _samples[y * _width + x].distanceSquared;
                nearest = std::min(nearest, LengthSquared(gap));
            }
        }
    }

    void MarkCrossings(const ContourEdge& edge) {
        for (int y = 0; y < _height; ++y) {
            const float row = static_cast<float>(y) + 0.5f;
            // An end exactly on the row counts as not below it, for both edges that meet there, so
            // a contour passing through is counted once. Level edges are skipped, which also
            // avoids a division by zero.
            if ((edge.from.y < row) == (edge.to.y < row))
                continue;
            const float crossing = Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, row));
            // The first pixel whose centre is not left of the crossing: 2.3 gives pixel 2, and 2.6
            // gives pixel 3. Crossings left of the picture go to column 0, so the row still counts
            // them.
            const int x = ClampInt(CeilToInt(crossing - 0.5f), 0, _width - 1);
            _samples[y * _width + x].windingChange += edge.from.y < row ? 1 : -1;
        }
    }

private:
    int _width, _height;
    std::vector<Sample> _samples;
};

} // namespace

Image DrawDistanceField(const std::vector<ContourEdge>& edges, int width, int height, float reach) {
    Sampler sampler(width, height);
    for (const ContourEdge& edge : edges) {
        sampler.MeasureDistances(edge, reach);
        sampler.MarkCrossings(edge);
    }

    Image field = Image::Blank(width, height, 1);
    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += sampler.At(x, y).windingChange;
            // Overlapping shapes of one direction sum to 2 and stay filled; a hole runs the other
            // way and brings the sum back to 0.
            const float depth = std::sqrt(sampler.At(x, y).distanceSquared) * (winding != 0 ? 1.0f : -1.0f);
            // On a contour the share is 0.5, giving 127.5 + 0.5 = 128. The added half rounds to
            // the nearest value.
            field.bytes[y * width + x] =
                static_cast<std::uint8_t>(InverseLerp(-reach, reach, depth) * UINT8_MAX + 0.5f);
        }
    }
    return field;
}
