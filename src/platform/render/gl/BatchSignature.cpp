/*
 * Folds what decides a batch's look into one number, so that a kept picture can be used again
 * while the number stays the same. A batch that reads the clock or shows a render target gets
 * `NEVER_STILL` instead. The digest depends on the order in which values are added, so that order
 * has to be the same for every batch.
 */
#include "platform/render/gl/BatchSignature.h"

#include "platform/geometry/Mesh.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/materials/Texture.h"

#include <algorithm>
#include <array>

namespace {

bool ReadsClock(const Shader& shader) {
    // A plain text search, so the name counts even in a comment. That costs a redraw, but never
    // leaves an old picture standing.
    return std::ranges::any_of(std::array{&shader.Declarations(), &shader.VertexCode(), &shader.FragmentCode()},
                               [](const std::string* code) { return code->find("uClock") != std::string::npos; });
}

} // namespace

void BatchSignature::AddInstances(Digest& digest, const DrawList& list, const DrawList::Batch& batch) {
    for (int i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
        DrawList::Instance instance = list.Instances()[i];
        // `w` holds the position relative to the camera. It is cleared, and the world origin added
        // below, so that a camera's movement alone does not change the digest.
        for (Vector4& row : instance.rows)
            row.w = 0;
        digest.Add(instance);
        digest.Add(list.Origins()[i]);
    }
}

std::uint64_t BatchSignature::Of(const DrawList& list, const DrawList::Batch& batch) {
    const Material& material = *batch.material;
    const Shader& shader = material.GetShader();
    if (ReadsClock(shader))
        return NEVER_STILL;
    Digest digest;
    digest.Add(batch.mesh->Id());
    // The id tells two meshes apart, the revision two states of the same mesh.
    digest.Add(batch.mesh->Revision());
    digest.Add(batch.section);
    digest.Add(material.Id());
    digest.Add(shader.Id());
    const RenderState& state = material;
    // Added one by one as ints, so that no padding between the fields gets in. An unset
    // `depthWrite` counts as -1, apart from false (0) and true (1).
    for (const int field : {static_cast<int>(state.blend), static_cast<int>(state.cull), int{state.depthTest},
                            state.depthWrite ? int{*state.depthWrite} : -1, int{state.fog}, int{state.receiveShadows},
                            int{state.cutByOpening}, int{state.coveredOnly}})
        digest.Add(field);
    digest.Add(state.depthBias);
    for (const int flag : {batch.queue, int{batch.mirrored}, int{batch.sunken}, int{batch.cut}})
        digest.Add(flag);
    digest.Add(batch.lowest);
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        const MaterialProperties::Entry& entry = batch.Value(uniform.id);
        digest.Add(entry.value);
        if (uniform.type != Shader::Uniform::Type::Texture)
            continue;
        const Texture* texture = entry.texture.Get();
        if (texture && texture->IsRenderTarget())
            return NEVER_STILL;
        digest.Add(texture ? texture->Id() : ObjectId{});
        digest.Add(texture ? texture->Revision() : 0);
    }
    AddInstances(digest, list, batch);
    return digest.Value();
}
