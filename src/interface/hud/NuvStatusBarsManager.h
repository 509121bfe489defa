#pragma once

#include "platform/scene/Component.h"

class NuvStatusBars;

/// Hands out the health bars of the boss fight.
class NuvStatusBarsManager final : public Component {
public:
    enum class Type { BossHP, PlayerHP };

    struct Bar {
        Type barType = Type::BossHP;
        Ref<NuvStatusBars> statusBar;
    };

    std::vector<Bar> bars;

    /// Empty when there is none of that type.
    Ref<NuvStatusBars> GetBar(Type t) const;

private:
    void OnStart() override;
};
