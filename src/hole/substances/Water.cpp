/*
 * Gives other code one place to control the hole's water, passing calls on to the surface
 * animation and the jet that OnStart finds among its children, so nothing here may be called
 * before that.
 */
#include "hole/substances/Water.h"

#include "core/RM.h"
#include "hole/substances/WaterAnimation.h"
#include "hole/substances/WaterBlast.h"
#include "levels/soup/SoupManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

// Early, since a level may give it a material of its own when that starts.
REGISTER_COMPONENT(Water, PRIORITY(-10), OPERATIONS(SetMesh, SetAnimation, Blast, SetWaterMat));

void Water::OnStart() {
    RM::water = this;
    _waterAnimation = Owner().GetInChildren<WaterAnimation>(Search::All);
    _waterBlast = Owner().GetInChildren<WaterBlast>(Search::All);
    // The renderer sits on the same object as the animation.
    _surface = _waterAnimation->Get<Renderer>();
}

void Water::SetMesh(bool state) {
    // Switches the whole surface object, WaterAnimation included, not just its renderer.
    _surface->Owner().SetActive(state);
}

void Water::SetAnimation(bool in) {
    if (in) {
        _waterAnimation->In();
        return;
    }
    _waterAnimation->Out();
    // Only draining reaches this, and RM::soup must be set whenever isSoup is.
    if (isSoup) {
        RM::soup->SetBroth(false);
        RM::soup->ResetIngredients();
    }
}

void Water::Blast() {
    _waterBlast->SetBlast(true, 1);
    Audio::Play("Water Blast");
    Audio::Play("Launch");
}

void Water::SetWaterMat(Ref<Material> material) {
    _surface->SetMaterial(material);
}

Color Water::GetWaterColor() const {
    return _surface->CurrentMaterial().GetColor();
}

void Water::SetWaterColor(Color color) {
    _surface->GetMaterial()->SetColor(color);
}
