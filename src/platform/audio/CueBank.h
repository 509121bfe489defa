#pragma once

#include "platform/scene/Component.h"

/// The object that stands for the game's sounds in the scenes, made from the template "CueBank". Making one begins to
/// load the bank (`Audio::LoadBank`), and `LoadAsync` begins before there is one, so that a first scene can wait for
/// it. The first of the run is the bank; a later one removes itself.
class CueBank final : public Component {
public:
    static constexpr const char* TEMPLATE = "CueBank";
    static constexpr const char* OBJECT_NAME = "_CueBank";

    /// Empty until one is made, and after it is destroyed.
    static Ref<CueBank> Instance();

    /// Reads the template, and begins to load every cue. Poll `IsLoaded` once a frame.
    static void LoadAsync();
    /// Only after `LoadAsync`: a bank begun by making its object reads as not loaded here.
    static bool IsLoaded();
    /// Once loaded: the template, or nothing if it is missing, which has been logged.
    static Ref<SceneObject> LoadedTemplate();
    /// Makes the bank's object from that template, to last across scenes. Nothing if it is empty.
    static void MakeFrom(Ref<SceneObject> original);

private:
    void OnCreate() override;
    void OnDestroy() override;
};
