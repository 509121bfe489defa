#pragma once

#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

class Material;

/// A blocker or a trigger that is drawn with a marker material, so that it can be shown to a developer. It hides
/// itself.
class InvisibleCollider final : public Component {
public:
    enum class Type { Collision, CollisionSky, CollisionCamera, CollisionCameraSky, Trigger };

    Type _type = Type::Collision;

    /// Shows or hides it. The collider stays as it is.
    void Set(bool on);
    /// Takes the type from its renderer's material.
    void UpdateType();

    static void SetAll(Type type, bool on);
    static void SetAll(bool on);
    /// Puts one on everything that is drawn with a marker material.
    static void SetupComponentsInScene();

    static Ref<Material> MaterialOf(Type type);
    /// By `Type`.
    static std::vector<Ref<Material>> GetMats();

private:
    void OnStart() override { Set(false); }
};

namespace HideTagAtRuntime {

/// Switches off the renderer of each active object with that tag.
void HideTag(std::string_view tag);

} // namespace HideTagAtRuntime
