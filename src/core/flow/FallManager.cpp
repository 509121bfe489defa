/*
 * Starts the falling sound when the scene starts and, if `playResults` is set, puts the customer
 * in place and schedules the results by their registered name. With `playResults` off, the
 * placeholder is left as it is.
 */
#include "core/flow/FallManager.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "core/util/Extensions.h"
#include "interface/results/NuvResults.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FallManager, FIELDS(playResults, resultsDelay, characterHolder, fallingSound),
                   OPERATIONS(Setup, PlayResults));

void FallManager::OnStart() {
    if (playResults) {
        CallAfter("PlayResults", resultsDelay);
        Setup();
    }
    Audio::Play(fallingSound);
}

void FallManager::Setup() {
    characterHolder->Child(0)->SetActive(false);

    // Completing the level has already moved the index on.
    const Ref<NuvDelivery> completed = DataManager::GetLastCompletedDelivery();
    // The placeholder is already hidden by now, so without a prefab nobody is seen falling. The
    // results still open, as `OnStart` scheduled them before calling `Setup`.
    if (!completed->customerFallingPrefab) {
        Log::Warning("Couldn't find a character falling prefab for {}", completed->AssetName());
        return;
    }
    SceneObject& customer = World::Instantiate(completed->customerFallingPrefab, characterHolder);
    Extensions::Zero(customer);
    Extensions::SetLayer(customer, Layer::Default, true);
}

void FallManager::PlayResults() {
    RM::results->PlayIntro();
}
