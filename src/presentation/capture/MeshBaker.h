#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Material;
class MeshRenderer;

/// A developer's tools for tidying the meshes of a scene, to be called from its events.
class MeshBaker final : public Component {
public:
    Ref<SceneObject> Parent;                    ///< Holds the copies that `Group` makes.
    std::string ShaderTarget, ShaderNew;        ///< Shaders' names.
    bool DisableAll = false, EnableAll = false; ///< What `Group` does with the objects that it copies.
    std::vector<Color> Pallete;                 ///< Their colours, each once.
    Ref<Material> MaterialToReplace;

    /// Replaces `Parent`'s children with copies of the meshes below this object that use only `ShaderTarget`.
    void Group();
    /// In the whole scene.
    void ChangeOnlyTargetShader();
    /// In every slot of every mesh below this object.
    void ChangeMaterial();

private:
    bool UsesOnlyTargetShader(const MeshRenderer& renderer) const;
    void Collect(const MeshRenderer& renderer);
};
