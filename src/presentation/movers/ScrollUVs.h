#pragma once

#include "platform/scene/Component.h"

#include <string>

/// Scrolls a texture across its object's surface.
class ScrollUVs final : public Component {
public:
    Vector2 uvAnimationRate{1, 0}; ///< Texture widths and heights a second.
    int materialIndex = 0;         ///< Which of the renderer's materials, from 0.
    std::string textureName = "_MainTex";
    Vector2 uvOffset{};

private:
    void OnLateUpdate() override;
};

/// Scrolls the picture on an interface quad.
class ScrollRawImage final : public Component {
public:
    Vector2 offset{}; ///< Picture widths and heights a second.

private:
    void OnUpdate() override;
};
