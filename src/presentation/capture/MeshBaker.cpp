#include "presentation/capture/MeshBaker.h"

#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(MeshBaker,
                   FIELDS(Parent, ShaderTarget, ShaderNew, DisableAll, EnableAll, Pallete, MaterialToReplace),
                   OPERATIONS(Group, ChangeOnlyTargetShader, ChangeMaterial));

void MeshBaker::Group() {
    for (Ref<SceneObject> child : Parent->Children())
        child->DestroyImmediately();
    for (Ref<MeshRenderer> renderer : Owner().GetAllInChildren<MeshRenderer>(Search::All))
        if (UsesOnlyTargetShader(*renderer))
            Collect(*renderer);
}

bool MeshBaker::UsesOnlyTargetShader(const MeshRenderer& renderer) const {
    for (int slot = 0; slot < renderer.SlotCount(); ++slot)
        if (renderer.CurrentMaterial(slot).GetShader().Name() != ShaderTarget)
            return false;
    return true;
}

void MeshBaker::Collect(const MeshRenderer& renderer) {
    SceneObject& source = renderer.Owner();
    World::Instantiate(source, source.Position(), source.Rotation(), Parent).SetLocalScale(source.WorldScale());

    for (int slot = 0; slot < renderer.SlotCount(); ++slot) {
        const Color color = renderer.CurrentMaterial(slot).GetColor();
        if (std::ranges::find(Pallete, color) == Pallete.end())
            Pallete.push_back(color);
    }
    if (DisableAll || EnableAll)
        source.SetActive(EnableAll);
}

void MeshBaker::ChangeOnlyTargetShader() {
    const Shader& replacement = Shader::Named(ShaderNew);
    for (Ref<MeshRenderer> renderer : World::FindAll<MeshRenderer>())
        for (int slot = 0; slot < renderer->SlotCount(); ++slot)
            if (renderer->CurrentMaterial(slot).GetShader().Name() == ShaderTarget)
                renderer->GetMaterial(slot)->SetShader(replacement);
}

void MeshBaker::ChangeMaterial() {
    const std::vector<Ref<MeshRenderer>> renderers = Owner().GetAllInChildren<MeshRenderer>();
    Log::Info("{}", renderers.size());
    for (Ref<MeshRenderer> renderer : renderers)
        for (int slot = 0; slot < renderer->SlotCount(); ++slot)
            renderer->SetSlotMaterial(slot, MaterialToReplace);
}
