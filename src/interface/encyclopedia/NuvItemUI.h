#pragma once

#include "core/buttons/Button.h"
#include "core/motion/SpringVector3.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "platform/render/materials/MaterialProperties.h"

class Renderer;
class StyledText;

/// One item, turning in its bubble. Releasing a press on it selects it in the encyclopedia, or offers it in the store.
/// It moves in unscaled time.
class NuvItemUI final : public Button {
public:
    enum class UIType { EncyclopediaItem, StoreItem };
    using StoreItemState = NuvInventoryItem::StoreItemState;

    UIType type = UIType::EncyclopediaItem;
    Ref<NuvInventoryItem> item;
    Ref<SceneObject> bg;          ///< The bubble, which swells while the item is inspected.
    Ref<Renderer> bgBubble;       ///< Takes "_Color" and "_SelectedAmount".
    Ref<Renderer> silhouetteMask; ///< Veils the model, by "_Alpha".
    Ref<SceneObject> newIcon;
    bool debugMode = false; ///< Applies the item's scale and offset every frame, for tuning them.

    // In the store only
    Ref<StyledText> title, textStorePrice, textStoreDescription;
    Ref<SceneObject> outline;                      ///< Shown once the item is owned.
    std::vector<Ref<Renderer>> storeItemRenderers; ///< Greyed by "_Amount" while it is unavailable.

    void Do() override {}
    bool Hold() override { return true; }
    void Up() override;

    /// Notes the authored sizes. Only the first call does anything.
    void Setup();
    void SetItem(Ref<NuvInventoryItem> newItem);
    /// In its parent's space.
    void SetPosition(Vector3 newPos, bool useSpring);
    /// Gives the bubble that delivery's colour.
    void SetDelivery(Ref<NuvDelivery> d);
    void SetSilhouette(bool on, bool animate);
    void SetBGSelected(bool selected, bool animate);
    /// A big one takes no presses.
    void EaseModelScale(bool big);
    /// No item is marked as new, whatever is asked.
    void SetNew(bool isNew);

    /// Back to the state that the item was authored with.
    void ResetStoreState();
    void SetNewStoreItemState(StoreItemState state);
    /// `NA` until something has happened to the item in this visit.
    StoreItemState GetStoreItemStateOverride() const { return _storeItemStateOverride; }
    void SetStoreMatLerpAmount(float amount);

private:
    /// A property of one renderer that is either fully on or off, or easing there.
    struct Fade {
        PropertyId property;
        bool on = false;
        RoutineHandle routine{};
    };

    void OnStart() override { Setup(); }
    void OnUpdate() override;
    void OnDisable() override;
    void LoadProp();
    void SetPropScale();
    void SetFade(Fade& fade, Ref<Renderer> renderer, bool on, bool animate);
    void ShowStoreState(StoreItemState state);

    Ref<SceneObject> _propModel, _propModelInside;
    Vector3 bgStartSize{};
    SpringVector3 posSpring;
    Fade _silhouette{"_Alpha", true}, _bgSelected{"_SelectedAmount"};
    RoutineHandle _scaleEase, _bgScaleEase;
    StoreItemState _storeItemStateOverride = StoreItemState::NA;
    bool _setup = false;
};
