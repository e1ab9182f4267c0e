#pragma once
// Small scene objects that several screens share: quitting, saving the settings, choosing a language,
// the version text, a translated static text, the colours of item and enemy names, and the keeping of
// the game's state when the program is closed or sent to the background.

#include "shell/objects/BaseGameObject.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brindlemoor::Engine {
class Text;
class Scene;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class EquippableItem;
class Battler;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects {

// A view that shows translated text redraws itself through this after a language change.
class ITranslatedText {
public:
    virtual ~ITranslatedText() = default;
    virtual void DoTranslation() = 0;
};

// Redraws every active scene object of the running scenes that shows translated text.
void TranslateAllViews();

// The text widget on the node, or else the first one below it.
Engine::Text* FindOwnText(const Engine::Node& node);

class QuitGameButtonGameObject : public BaseGameObject {
public:
    static void QuitGame();

protected:
    void OnCreated() override;
};

class SaveAppStateGameObject : public BaseGameObject {
public:
    static void SaveAppState();
};

// A button that switches the game to one language (a code such as "en-US").
class ChangeLanguageGameObject : public BaseGameObject {
public:
    std::string Language;
    // Stores the language, loads its tables and redraws every view; false, changing nothing shown,
    // when the tables cannot be loaded.
    static bool ChangeLanguage(const std::string& language);

protected:
    void OnCreated() override;
};

class AppVersionTextGameObject : public BaseGameObject {
protected:
    void OnEnabled() override;
};

class TranslatedTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    TranslatedTextGameObject() = default;
    TranslatedTextGameObject(std::string category, std::string key)
        : CategoryKey(std::move(category)), TranslationKey(std::move(key)) {}

    std::string CategoryKey = "UI";
    std::string TranslationKey;
    std::optional<int> EntryIndex;
    std::optional<int> ValueIndex;
    void DoTranslation() override;

protected:
    void OnEnabled() override { DoTranslation(); }
};

// Reads the light colour ramp of the fight from the first row of its image's texture, then hides itself.
class TimeOfDayColorInitGameObject : public BaseGameObject {
public:
    static constexpr int ColorCount = 560;

protected:
    void OnEnabled() override;
};

// Keeps a text in the current language: it is written now and again after every language change.
void KeepTranslated(Engine::Text& text, std::string key, std::string category = "UI");

namespace UIHelpers {
void StyleTextForItem(Engine::Text& text, const Simulation::EquippableItem* item);
void StyleTextForEnemy(Engine::Text& text, const Simulation::Battler* enemy);
} // namespace UIHelpers

// The work that runs beside the main thread (start-up, making a new world). Saving on exit waits for it.
namespace BackgroundWork {
// Starts `work` on its own thread; failures are reported under `tag`.
void Start(std::string tag, std::function<void()> work);
// Waits until every started work has ended.
void WaitForAll();
[[nodiscard]] bool AnyRunning();
} // namespace BackgroundWork

// Saves the world and the settings, once start-up has read the settings; before that nothing is
// written, so a first start that is closed early leaves no file behind. Waits for background work first.
namespace GameState {
void MarkSettingsLoaded(bool loaded = true);
[[nodiscard]] bool AreSettingsLoaded();
// True when something was written.
bool SaveEverything();
} // namespace GameState

// Lives across scenes: saves everything when the program is closed or suspended, and the settings
// (which hold the achievements) whenever an achievement is reached.
class SaveOnExitGameObject : public BaseGameObject {
public:
    // Makes the one keeper in the scene that survives scene changes, if there is none.
    static void Ensure();

protected:
    void OnCreated() override;
    void OnApplicationQuit() override;
    void OnApplicationSuspend(bool suspended) override;

private:
    ScopedConnection Achievements;
};

} // namespace Brindlemoor::GameObjects
