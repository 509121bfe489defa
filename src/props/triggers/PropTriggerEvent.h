#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

/// Fires events for colliders with certain tags. The hole's mouth has the tag "hole".
class PropTriggerEvent final : public Component {
public:
    std::vector<std::string> tags;
    EventList triggerEnterEvent;
    EventList triggerStayEvent; ///< In every physics step.
    EventList triggerExitEvent;
    bool onlyOnce = false; ///< The first entry is the last event of any kind.

    bool CheckTags(const Collider& other) const;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause) override;

    bool Counts(const Collider& other) const { return !(onlyOnce && _used) && CheckTags(other); }

    bool _used = false;
};
