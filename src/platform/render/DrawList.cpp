/*
 * Gathers what one camera will draw and turns it into as few draw calls as it can. The order is
 * `Begin`, then `Add` and `AddMany`, then `Finish`, and only then are the batches complete. While
 * gathering, each item points by `firstInstance` into the unsorted instances. `Finish` sorts the
 * items and copies their instances into the sorted arrays, so that each batch covers one unbroken
 * run. View and shadow batches share those arrays.
 */
#include "platform/render/DrawList.h"

#include "platform/geometry/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Renderer.h"

namespace {

const PropertyId COLOR = "_Color", ALPHA = "_Alpha";

/// Distances closer together than this tie, so that things in one plane keep the order in which they were made.
constexpr float SORT_STEP = 1.0f / 512;
/// Anything lower than this has no shadow to speak of.
constexpr float LOWEST_CASTER = 0.05f;
/// The size, over its distance, below which a thing's shadow is a speck.
constexpr float SMALLEST_CASTER = 0.003f;
/// How far outside the opening a path may be cut: it is cut where the line of sight through it meets the ground.
constexpr float CUT_MARGIN = 1;

using Batch = DrawList::Batch;

bool SameShape(const Batch& a, const Batch& b) {
    return a.mesh == b.mesh && a.section == b.section && a.mirrored == b.mirrored;
}

// Compares uniform values rather than materials or blocks, so two renderers with separate but
// equal settings still share a batch.
bool SameLook(const Batch& a, const Batch& b) {
    const Shader& shader = a.material->GetShader();
    if (!SameShape(a, b) || a.queue != b.queue || a.sunken != b.sunken || &shader != &b.material->GetShader() ||
        static_cast<const RenderState&>(*a.material) != *b.material)
        return false;
    return std::ranges::all_of(
        shader.Uniforms(), [&](const Shader::Uniform& uniform) { return a.Value(uniform.id) == b.Value(uniform.id); });
}

/// Brings together what may share a batch. Ids, unlike addresses, sort the same in every run.
auto LikenessKey(const Batch& batch) {
    // Equal keys do not promise equal looks, since uniform values are left out. Such items merely
    // stay in separate batches.
    return std::tuple(batch.material->GetShader().Id(), batch.sunken, batch.mesh->Id(), batch.section, batch.mirrored);
}

} // namespace

// The renderer's own block wins over the material, and the material over the shader's defaults.
// The last lookup is not checked, so the shader must have the property.
const MaterialProperties::Entry& DrawList::Batch::Value(PropertyId id) const {
    if (const auto* entry = block->Find(id))
        return *entry;
    const auto* entry = material->Find(id);
    return entry ? *entry : *material->GetShader().Defaults().Find(id);
}

void DrawList::Begin(const Camera& camera, std::optional<Vector3> toSun, std::optional<Opening> opening) {
    _cameraPosition = camera.Owner().DrawPosition();
    _cameraRotation = camera.Owner().Rotation();
    _orthographic = camera.orthographic;
    _frustum = camera.GetFrustum();
    _toSun = toSun;
    _opening = opening;
    _groundColor.reset();
    // Below any real area, so even a thing with no width can be the first ground.
    _groundArea = -1;
    _items.clear();
    _shadowItems.clear();
    _instances.clear();
    _sortedInstances.clear();
    _origins.clear();
    _sortedOrigins.clear();
}

// An orthographic camera sees every point along the same direction, wherever the point lies.
Vector3 DrawList::SightTo(Vector3 point) const {
    return _orthographic ? _cameraRotation * Vec3::FORWARD : Normalized(point - _cameraPosition);
}

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Matrix4& matrix) {
    // A local is enough, because the placement is copied into the instances before this returns.
    const Placement placement{matrix};
    AddSlots(renderer, mesh, {&placement, 1}, mesh.LocalBounds().Transformed(matrix), renderer.castShadows);
}

void DrawList::AddMany(const Renderer& renderer, const Mesh& mesh, std::span<const Placement> placements) {
    if (placements.empty())
        return;
    Bounds bounds = mesh.LocalBounds().Transformed(placements.front().matrix);
    for (const Placement& placement : placements)
        bounds.Encapsulate(mesh.LocalBounds().Transformed(placement.matrix));
    AddSlots(renderer, mesh, placements, bounds, false);
}

void DrawList::AddSlots(const Renderer& renderer, const Mesh& mesh, std::span<const Placement> placements,
                        const Bounds& bounds, bool mayCastShadow) {
    if (mesh.indices.empty() || bounds.extents == Vec3::ZERO)
        return;
    // A thing out of view may still throw its shadow into it, so the two are tested apart.
    const bool inView = _frustum.Intersects(bounds);
    const bool shadowInView = mayCastShadow && IsShadowInView(bounds);
    if (!inView && !shadowInView)
        return;

    // A negative determinant means the matrix mirrors the mesh, which reverses its winding. The
    // first placement answers for all of them, so one call should not mix mirrored and plain
    // copies.
    const bool mirrored = glm::determinant(glm::mat3(placements.front().matrix)) < 0;
    // The small allowance keeps things that just rest on the ground from counting as sunken.
    const bool belowGround = _opening && bounds.Min().y < _opening->center.y - 0.05f;
    // Depth along the view, in whole steps: 2.0 and 2.0003 both become 1024 and so tie.
    const float distance =
        std::round(Dot(bounds.center - _cameraPosition, _cameraRotation * Vec3::FORWARD) / SORT_STEP);
    const int lastSection = std::max(static_cast<int>(mesh.sections.size()) - 1, 0);
    for (int slot = 0, slots = renderer.SlotCount(); slot < slots; ++slot) {
        const Material& material = renderer.CurrentMaterial(slot);
        const Batch batch{.mesh = &mesh,
                          .section = std::min(slot, lastSection),
                          .material = &material,
                          .block = &renderer.PropertyBlock(),
                          .queue = material.Queue(),
                          .mirrored = mirrored,
                          .sunken = belowGround && !material.cutByOpening,
                          .cut = material.cutByOpening && IsNearOpening(bounds),
                          .lowest = bounds.Min().y,
                          .firstInstance = static_cast<int>(_instances.size()),
                          .instanceCount = static_cast<int>(placements.size())};
        // Must follow the making of `batch`, whose `firstInstance` is the size before these are
        // added. The view and shadow items then share the same instances.
        AddInstances(batch, placements);
        if (inView)
            _items.push_back({batch, renderer.order, batch.queue >= RenderQueue::TRANSPARENT ? distance : 0});
        if (inView && material.receiveShadows)
            NoteGround(batch, bounds);
        // Only opaque materials cast, whatever the renderer's own setting.
        if (shadowInView && material.castShadows && material.blend == Blend::Opaque)
            _shadowItems.push_back({batch});
    }
}

void DrawList::NoteGround(const Batch& batch, const Bounds& bounds) {
    // Extents are half sizes, so this is a quarter of the footprint, which is enough for
    // comparing. On a tie the first one added stays.
    const float area = bounds.extents.x * bounds.extents.z;
    if (area <= _groundArea)
        return;
    _groundArea = area;
    _groundColor = _instances[batch.firstInstance].color * batch.mesh->vertices.front().color;
}

bool DrawList::IsNearOpening(const Bounds& bounds) const {
    if (!_opening)
        return false;
    // Measures a square gap on the ground plane and ignores height. A centre 5 away with an extent
    // of 3 leaves 2, which is near an opening of radius 1.5, as 2 < 1.5 + 1.
    const Vector3 gap = glm::abs(bounds.center - _opening->center) - bounds.extents;
    return std::max(gap.x, gap.z) < _opening->radius + CUT_MARGIN;
}

bool DrawList::IsShadowInView(const Bounds& bounds) const {
    const float top = bounds.Max().y;
    // An extent of length 0.02 seen from 10 away is under 0.003 * 10 = 0.03, so it is dropped.
    // Orthographic views skip this test, as distance does not shrink things there.
    if (!_toSun || top < LOWEST_CASTER ||
        (!_orthographic && Length(bounds.extents) < SMALLEST_CASTER * Distance(bounds.center, _cameraPosition)))
        return false;
    const auto shadowOfLevel = [&](float height) {
        // Slides the box away from the sun until that height reaches the ground at y = 0. For
        // height 4 and a sun at (0.6, 0.8, 0) it moves 4 / 0.8 * 0.6 = 3 along -x. The sun must be
        // above the horizon.
        return Bounds{WithY(bounds.center - *_toSun * (height / _toSun->y), 0), WithY(bounds.extents, 0)};
    };
    Bounds shadow = shadowOfLevel(top);
    // The shadow runs between those of the top and the bottom, so both are joined. Whatever is
    // below the ground counts from the ground.
    shadow.Encapsulate(shadowOfLevel(std::max(bounds.Min().y, 0.0f)));
    return _frustum.Intersects(shadow);
}

void DrawList::AddInstances(const Batch& batch, std::span<const Placement> placements) {
    const Vector4 value = batch.Value(COLOR).value;
    const Color color{value.r, value.g, value.b, value.a};
    const float alpha = batch.Value(ALPHA).value.x;
    for (const Placement& placement : placements) {
        Matrix4 matrix = placement.matrix;
        // Relative to the camera, the numbers stay small near it and keep their precision far from
        // the world's origin.
        matrix[3] -= Vector4(_cameraPosition, 0);
        // glm stores columns, so transposing gives the rows. The fourth is always 0, 0, 0, 1 for a
        // placement and is not kept.
        const Matrix4 rows = glm::transpose(matrix);
        _instances.push_back({{rows[0], rows[1], rows[2]}, color * placement.tint, alpha});
        _origins.emplace_back(placement.matrix[3]);
    }
}

// Ties go by the order of adding, which `firstInstance` gives. A stable sort would allocate.
void DrawList::Finish() {
    std::ranges::sort(_items, [](const Item& a, const Item& b) {
        // The distance is negated so that the farthest transparent things come first and nearer
        // ones blend over them.
        const auto place = [](const Item& item) { return std::tuple(item.batch.queue, item.order, -item.distance); };
        if (place(a) != place(b))
            return place(a) < place(b);
        // Only below the transparent queues may likeness decide the order, since blending there
        // depends on depth.
        if (a.batch.queue < RenderQueue::TRANSPARENT && LikenessKey(a.batch) != LikenessKey(b.batch))
            return LikenessKey(a.batch) < LikenessKey(b.batch);
        return a.batch.firstInstance < b.batch.firstInstance;
    });
    // Shadows need only the shape, so materials play no part in the order or in the joining.
    std::ranges::sort(_shadowItems, {}, [](const Item& item) {
        return std::tuple(item.batch.mesh->Id(), item.batch.section, item.batch.mirrored, item.batch.firstInstance);
    });
    // Both calls append to the same sorted arrays, which only `Begin` empties, so call this once
    // for each `Begin`. A thing that is seen and casts a shadow is copied twice.
    Join(_items, SameLook, _batches);
    Join(_shadowItems, SameShape, _shadowBatches);
}

void DrawList::Join(const std::vector<Item>& items, bool (*alike)(const Batch&, const Batch&),
                    std::vector<Batch>& batches) {
    batches.clear();
    for (const Item& item : items) {
        // Looks only at the batch before, which is why the items must be sorted first. Alike items
        // of 1 and 3 instances become one batch of 4.
        if (!batches.empty() && alike(batches.back(), item.batch)) {
            batches.back().instanceCount += item.batch.instanceCount;
            batches.back().cut |= item.batch.cut;
            batches.back().lowest = std::min(batches.back().lowest, item.batch.lowest);
        } else {
            batches.push_back(item.batch);
            // From here `firstInstance` counts in the sorted array, while the item's own copy
            // still counts in the unsorted one, as the copying below needs.
            batches.back().firstInstance = static_cast<int>(_sortedInstances.size());
        }
        const auto first = _instances.begin() + item.batch.firstInstance;
        _sortedInstances.insert(_sortedInstances.end(), first, first + item.batch.instanceCount);
        const auto origin = _origins.begin() + item.batch.firstInstance;
        _sortedOrigins.insert(_sortedOrigins.end(), origin, origin + item.batch.instanceCount);
    }
}
