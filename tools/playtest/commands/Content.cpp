/*
 * Goes through all the game's content without playing it: documents, pictures, models, animations,
 * assets, templates, scenes and terms are each listed, then read or built one by one. Faults are
 * logged rather than returned, and the session's counts of errors and warnings decide the result.
 * Templates and scenes also feed one shared ComponentUse, which is checked after both have been
 * walked. It ends with one line of JSON.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/audio/CueIndex.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/geometry/Models.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Image.h"
#include "platform/text/Localization.h"
#include "platform/text/Markup.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"
#include "playtest/content/AnimationEvents.h"
#include "playtest/content/ComponentUse.h"
#include "playtest/content/DeliveryChecks.h"
#include "playtest/content/DialogueChecks.h"
#include "playtest/content/LevelTraps.h"

namespace {

// The closing slash is part of the match: "Menus/Play" is taken for a term, "MenusPlay" is not. A
// missing term of a family that isn't listed here goes unreported.
constexpr std::string_view TERM_FAMILIES[] = {"Menus/", "Levels/", "Inventory/", "Dialog/", "Actors/"};

/// A fault is logged, and the check goes on.
template <class Check>
void Try(Check check) {
    try {
        check();
    } catch (const std::exception& error) {
        // What is logged here reaches the verdict through the session's error count, so a check
        // may simply throw to fail the run.
        Log::Error("{}", error.what());
    }
}

/// Returns how many names there were.
template <class List, class Check>
std::size_t TryEach(List list, Check check) {
    std::vector<std::string> names;
    // If the listing itself throws, names stays empty: the fault is logged, nothing is checked and
    // the count is 0.
    Try([&] { names = list(); });
    for (const std::string& name : names)
        Try([&] { check(name); });
    // Names whose check failed are counted too, since each has a Try of its own.
    return names.size();
}

bool NamesAFile(const std::string& text) {
    return std::ranges::any_of(TypeInfo::All(), [&](const TypeInfo* type) {
        // Asset types are looked up in their own folder, any other kind among the templates. This
        // excuses text that starts like a term but is the name of a file.
        return Content::Exists(type->kind == TypeInfo::Kind::Asset ? type->folder : ContentStore::TEMPLATES, text);
    });
}

void CheckTermsNamedIn(const Node& node) {
    if (node.IsMap() || node.IsList()) {
        for (const Node& child : node.IsMap() ? node.Entries() : node.Items())
            CheckTermsNamedIn(child);
        return;
    }
    const std::string& text = node.AsString();
    const bool isTerm = std::ranges::any_of(TERM_FAMILIES, [&](auto family) { return text.starts_with(family); });
    if (isTerm && !Localization::HasTerm(text) && !NamesAFile(text))
        Log::Error("{}: there is no term '{}'", node.Where(), text);
}

void CheckDocument(const std::string& path) {
    if (path.ends_with(".yaml"))
        CheckTermsNamedIn(Content::Document(path));
}

/// A tag that names no colour, wave, voice or image warns.
void CheckTags(const std::string& term) {
    // The letters are not used afterwards; the markup is parsed for the warnings that it gives.
    std::vector<Letter> letters;
    for (const std::string& language : Localization::Languages())
        ParseMarkup(Localization::Find(term, language).value(), letters);
}

void CheckScene(const std::string& path, ComponentUse& use) {
    const Node& scene = Content::Document(path);
    const std::vector<Ref<SceneObject>> roots = ObjectBuilder::BuildScene(scene);
    for (const Ref<SceneObject> root : roots)
        use.Note(*root);
    std::string name = ContentStore::LastName(path);
    // Cuts the extension by length alone, "Meadow.yaml" going from 11 characters to 6, so the path
    // must end in ".yaml".
    name.resize(name.size() - std::string_view(".yaml").size());
    // Has to come before the roots are destroyed, as it looks at the built objects as well as the
    // document.
    CheckSceneTraps(scene, name, roots);
    for (const Ref<SceneObject> root : roots)
        root->DestroyImmediately();
}

/// A picture is decoded only when it is first drawn, so its bytes are checked here, whether anything uses it or not.
void CheckPicture(const std::string& path) {
    if (path.ends_with(".png") && !Image::DecodePng(Content::ReadFile(path)))
        Log::Error("{}: it is not a picture", path);
}

void CheckAssets() {
    for (const TypeInfo* type : TypeInfo::All())
        if (type->kind == TypeInfo::Kind::Asset && !type->folder.empty())
            TryEach([&] { return Content::List(type->folder); }, [&](auto& name) { Content::Load(*type, name); });
}

} // namespace

bool RunContent(const Options& options) {
    // Made before any check and kept to the end, because its counts are read once everything has
    // run.
    const Session session(options, Session::Pictures::Always);

    TryEach([] { return Content::Files(""); }, CheckDocument);
    TryEach([] { return Content::Files(""); }, CheckPicture);
    const std::size_t models = TryEach([] { return Models::Names(); }, Models::Find);
    TryEach(AnimationSet::Names, AnimationSet::Find);
    CheckAssets();
    Try(Graphics::CheckShaders);
    ComponentUse use;
    const std::size_t templates = TryEach([] { return Content::List(ContentStore::TEMPLATES); },
                                          [&](const std::string& name) {
                                              // A template that gives no object is passed over
                                              // here, yet still counts among the templates.
                                              if (const Ref<SceneObject> made = Content::Template(name))
                                                  use.Note(*made);
                                          });
    const std::size_t scenes = TryEach([] { return Content::Files(ContentStore::SCENES); },
                                       [&](const std::string& path) { CheckScene(path, use); });
    Try(CheckAnimationEvents);
    // Must follow both the templates and the scenes, or components used by those not yet noted
    // would be missed.
    Try([&] { use.Check(); });
    Try(CheckDeliveries);
    Try(CheckGestures);
    TryEach(Localization::Faults, [](const std::string& fault) { Log::Error("{}", fault); });
    TryEach(Localization::Terms, CheckTags);
    const std::size_t cues = PerRun<CueIndex>().All().size();

    // In content, what only warns the player's game (a missing cue, say) is a fault too.
    const int errors = session.Errors() + session.Warnings();
    // Doubled braces print as single ones. The counts say how many names were found, not how many
    // passed.
    fmt::print(R"({{"ok": {}, "errors": {}, "scenes": {}, "templates": {}, "models": {}, "cues": {}, "terms": {}}})"
               "\n",
               errors == 0, errors, scenes, templates, models, cues, Localization::Terms().size());
    return errors == 0;
}
