#pragma once

#include "core/services/ApplicationUtil.h"
#include "platform/scene/Component.h"

class StyledText;

/// Shows the credits of the running edition one block at a time, then returns to the title.
class NuvCredits final : public Component {
public:
    struct NuvCredit {
        std::string role;
        std::string names;     ///< Each followed by a line break.
        int amountOfNames = 0; ///< The block's lines, the role's included.
    };

    struct NuvSKUCredits {
        std::vector<ApplicationUtil::SKU> supportedSKU;
        /// A term or a literal text. Empty lines part the blocks; a block is a role and its names, with "---" for a
        /// gap.
        std::string text;

        bool CheckSKU(ApplicationUtil::SKU sku) const;
        std::vector<NuvCredit> GetCredits() const;
    };

    std::vector<NuvSKUCredits> credits;
    std::string roleString = "<w=wander><color=red>{0}</color></w>\n";
    std::string namesString = "<w=wander>{0}</w>";
    Ref<StyledText> textMesh;
    float fadeTime = 0.6f;           ///< Seconds, as are the next two.
    float holdTimeBase = 1.2f;       ///< Each line adds a quarter of it.
    float timeBetweenCredits = 0.5f; ///< Seconds.
    float speedFactor = 8;           ///< While the player hurries them.

    /// Null when no text lists that edition.
    const NuvSKUCredits* GetAppropriateCredits(ApplicationUtil::SKU sku) const;

private:
    void OnStart() override;
    Routine CreditsRoutine(std::vector<NuvCredit> creditList);
    /// Takes the text's opacity from one value to the other.
    Routine PhaseRoutine(float seconds, float from, float to);
};
