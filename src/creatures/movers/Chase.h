#pragma once

#include "creatures/Likes.h"
#include "creatures/movers/Chaser.h"

/// Slides a creature after the closest thing that it likes.
class Chase final : public Chaser {
public:
    Likes likesTags;
    float chaseDistMultiplier = 1;           ///< Times the game's chase distance of 8 units.
    Ref<SceneObject> dropEverythingAndChase; ///< Chased at any distance, while it is the closest of a liked tag.
    float yRotOffset = 0;                    ///< 180 for a model that faces +z.

    void DropEverythingAndChase(Ref<SceneObject> target) { dropEverythingAndChase = target; }
    void ResumeNormalActivity();
    void AddLikesTag(std::string tag);

private:
    void OnUpdate() override { SlideToTarget(); }

    Ref<SceneObject> ChooseTarget() const override;
    float FacingOffset() const override { return 180 + yRotOffset; }
};
