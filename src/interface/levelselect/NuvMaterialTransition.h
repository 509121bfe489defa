#pragma once

#include "platform/math/Color.h"
#include "platform/math/Easing.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

#include <string>
#include <vector>

class Material;
class Renderer;

/// A list of material properties that move together, so that one call fades or tints a whole window.
struct NuvMaterialTransition {
    /// One property of one material.
    struct NuvMaterialTransitionMaterial {
        enum class Type { Float, Color };

        Ref<Renderer> _renderer;
        int _matIndex = 0;
        Type _type = Type::Float;
        std::string key;
        Vector2 _floatRange{0, 1}; ///< Its values at the amounts 0 and 1.

        void Init();
        /// Notes the value that a transition sets out from.
        void OnTransitionStart();
        void SetFloat(float t);
        void SetFloat(float t, float transitionAmount);
        void SetColor(Color c);
        void SetColor(Color c, float transitionAmount);

        float GetFloat() const;
        Color GetColor() const;
        /// As `Init` found them.
        float GetStartFloat() const { return _floatStart; }
        Color GetStartColor() const { return _colorStart; }

    private:
        Ref<Material> _mat;
        Color _colorStart = Color::WHITE, _colorTransition = Color::WHITE;
        float _floatStart = 0, _floatTransition = 0;
    };

    std::vector<NuvMaterialTransitionMaterial> _mats;
    bool useUnscaledTime = false;

    void Initialize();
    void OnTransitionStart();
    void SetFloat(float t);
    void SetColor(Color c);
    /// These ease from wherever each property is. Start them on the component that holds this record.
    Routine SetFloat(float t, float time, EaseType easeType);
    Routine SetColor(Color c, float time, EaseType easeType);

private:
    template <class Apply>
    Routine Transition(float time, EaseType easeType, Apply apply);
};
