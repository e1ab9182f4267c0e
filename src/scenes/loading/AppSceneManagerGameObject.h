#pragma once
// The first scene's one object: it plays the title music, loads the data texts, starts the worker that
// makes every manager, loads the tables of the stored language, sets the volumes and then offers the
// start. What it cannot load it shows on screen instead of the start button.

#include "shell/objects/BaseGameObject.h"
#include "support/FrameTasks.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
class AudioSource;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {
class FunnyLoadingTextGameObject;
}

namespace Brindlemoor::SceneManagers {

class AppSceneManagerGameObject : public GameObjects::BaseGameObject {
public:
    Engine::Button* StartButton = nullptr;
    bool TextAssetsAreLoaded = false;
    bool AppIsInitializing = false;
    // Written by the worker with release order, read by the main thread with acquire order.
    std::shared_ptr<std::atomic<bool>> AppIsInitialized = std::make_shared<std::atomic<bool>>(false);
    bool TranslatorIsLoading = false;
    bool TranslatorIsLoaded = false;
    float LoadingPercentage = 0;

    // The figure's bar (a filled image) and the text that explains what could not load.
    Engine::Image* ProgressBar = nullptr;
    Engine::Text* ProblemText = nullptr;

    FrameTask LoadTextAssets();
    FrameTask LoadTranslator();
    void UpdateProgressBar(float amount);
    void SetSoundVolumes();

    // What keeps the game from starting: empty when it can start.
    [[nodiscard]] const std::string& Problem() const { return StartProblem; }

    // The start-up body of the worker, in its fixed order.
    static void InitializeManagers(const std::filesystem::path& directory);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void ShowProblem();
    std::string StartProblem;
};

} // namespace Brindlemoor::SceneManagers
