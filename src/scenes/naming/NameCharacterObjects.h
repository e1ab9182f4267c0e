#pragma once
// The naming of a new hero: on-screen letter keys (also typed on the keyboard), a delete key, and the
// start button that makes and saves the new world on a worker thread while the screen stays live.

#include "shell/objects/BaseGameObject.h"

#include <atomic>
#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Button;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::NameCharacterScene {

class LetterEnterButtonGameObject : public BaseGameObject {
public:
    static constexpr int MAX_NAME_LENGTH = 15;

    Engine::Text* EnteredNameText = nullptr;
    std::string TextOnPress;
    bool IsDelete = false;

    void OnClick() { AddCharacter(false); }
    // True when the name changed.
    bool AddCharacter(bool isKeyPress);

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class StartNewGameObject : public BaseGameObject {
public:
    enum class Outcome { None, Ready, SaveFailed, CreationFailed };

    Engine::Text* EnteredNameText = nullptr;
    Engine::Button* Button = nullptr;
    // Held back while the world is being made, so that nobody leaves under the worker's feet.
    Engine::Button* BackButton = nullptr;
    // Set by the worker with release order once it has ended, read by the main thread with acquire order.
    std::shared_ptr<std::atomic<Outcome>> ReadyToContinue =
        std::make_shared<std::atomic<Outcome>>(Outcome::None);

    void OnClick();
    [[nodiscard]] bool IsCreating() const { return Creating; }

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    bool Creating = false;
};

// While the scene is shown, letter keys only type.
class TextEntryGameObject : public BaseGameObject {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Brindlemoor::GameObjects::NameCharacterScene
