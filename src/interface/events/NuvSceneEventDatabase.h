#pragma once

#include "platform/scene/Component.h"

struct NuvSceneEvent {
    std::string id;
    EventList triggerEvent;
    bool once = true;
    bool _triggered = false;

    void TryInvoke(std::string_view newID);
    void Invoke();
};

/// A scene's named events, which dialogue and code fire without holding a reference.
class NuvSceneEventDatabase final : public Component {
public:
    std::vector<NuvSceneEvent> events;

    /// Fires the events of that id in every active database.
    static void Invoke(const std::string& sceneEventID);

    void TryInvoke(const std::string& newID);
};
