#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

class Material;

enum class Nature { Calm, Punk, Loving, Voracious, Shy };

/// A creature's nature, which decides what it likes and the colour of the icon over its head.
class AIController final : public Component {
public:
    Nature nature = Nature::Calm;
    Likes calmLikes, punkLikes, lovingLikes, voraciousLikes, shyLikes;
    std::vector<Ref<Material>> natureMaterials; ///< One for each nature.
    Ref<SceneObject> natureIcon;                ///< A template.

    /// Destroys the components that its earlier natures named. It adds none.
    void ChangeNature(Nature newNature);
    const Likes& GetLikesTags() const { return _likesTags; }
    void ClearBehaviors();
    /// Only notes the name, for `ClearBehaviors`.
    void AddComponentSafe(std::string typeName);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Adopt(const Likes& likes, std::initializer_list<const char*> behaviors);

    Ref<SceneObject> _icon;
    Likes _likesTags;
    std::vector<std::string> _currentScripts;
};

/// Marks a creature that dances in a line. It does nothing.
class CongaLine final : public Component {};
