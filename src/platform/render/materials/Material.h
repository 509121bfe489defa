#pragma once

#include "platform/content/Asset.h"
#include "platform/render/materials/MaterialProperties.h"

#include <optional>

class Shader;

/// When a material is drawn: lower first. From `TRANSPARENT` on, the farthest thing comes first.
namespace RenderQueue {
inline constexpr int OPAQUE = 2000;
inline constexpr int GROUND = 2100;
inline constexpr int DECAL = 2500; ///< After the sky, and before the sun's shadows.
inline constexpr int TRANSPARENT = 3000;
inline constexpr int COVERED = 4000; ///< For what shows only where it is covered: after all that writes depth.
} // namespace RenderQueue

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { Back, Front, None };

/// How a material meets what has been drawn already.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    std::optional<bool> depthWrite; ///< Unless given, only opaque materials write depth.
    float depthBias = 0;            ///< Above 0, it wins against surfaces in the same plane.
    bool fog = true;
    bool castShadows = true;     ///< Only opaque materials can.
    bool receiveShadows = false; ///< For ground at height 0.
    bool cutByOpening = false;   ///< It is missing inside the `GroundOpening`.
    bool coveredOnly = false;    ///< Drawn only where something nearer hides it, as an outline seen through walls.

    friend bool operator==(const RenderState&, const RenderState&) = default;
};

/// A shader with values for its properties, from `content/materials/`. To change one object's look, change the
/// instance that `Renderer::GetMaterial` gives; a change to the asset shows on everything that shares it.
class Material final : public Asset, public MaterialProperties, public RenderState {
public:
    std::optional<int> queue; ///< Unless given, it follows from `blend`.

    /// "Lit": vertex colours under the lights.
    static Material& Default();
    /// One of the materials that the engine relies on being in `content/materials/`.
    static Material& Standard(std::string_view name);

    const Shader& GetShader() const;
    /// Keeps the values that it has, and takes the shader's defaults for the rest.
    void SetShader(const Shader& shader);

    int Queue() const;

    void Read(const Node& node, Reader& reader);

private:
    const Shader* _shader = nullptr;
};
