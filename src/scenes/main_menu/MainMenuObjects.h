#pragma once
// The main menu (its intro, its lightning, its buttons) and the save-slot screen (three slot cards,
// the choose and delete buttons).

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <array>
#include <optional>
#include <vector>

namespace Brindlemoor::Engine {
class Animator;
class Button;
class Image;
class Text;
class Toggle;
class UiRect;
class AudioSource;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::MainMenuScene {

class SceneCoordinatorGameObject : public BaseGameObject {
public:
    Engine::Node* Lightning = nullptr;
    Engine::Node* ButtonsPanel = nullptr;
    Engine::Node* Water1 = nullptr;
    Engine::Node* Water2 = nullptr;
    Engine::Node* Build1 = nullptr;
    Engine::Node* Build2 = nullptr;
    Engine::Node* Build3 = nullptr;
    Engine::Node* Build4 = nullptr;
    Engine::Node* RodentHill = nullptr;
    // The flash of the sky, shown while lit.
    Engine::Node* LightningLight = nullptr;
    // The light over the hill's hero, kept above it.
    Engine::Node* RodentLight = nullptr;
    float FlashDelay = 0.12F;
    float FlashDuration = 0.18F;
    bool SceneMoving = true;
    float NextStrike = 0;
    float FlashTimer = 0;

    static constexpr float HillArrivesAt = -5.185371F;

    void SkipAnimations();
    void DoLightningStrike();
    void DoSceneMove(float dt);
    static void MoveTransform(Engine::Node* node, float speed, float dt, std::optional<float> minX,
                              std::optional<float> newX);
    static void MoveTransformAbsolute(Engine::Node* node, float x);
    // The x of a scenery node in world units.
    static float X(const Engine::Node* node);

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void FollowHill();
    void ShowButtons();
};

class LogoImageGameObject : public BaseGameObject {
public:
    float MinSize = 0.6F;
    float MaxSize = 1;
    float ZoomRate = 0.5F;
    float CurrentScale = 0;
    int ScaleDirection = 1;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class PlayButtonGameObject : public BaseGameObject {
public:
    void OnClick();

protected:
    void OnCreated() override;
};

class CreditsButtonGameObject : public BaseGameObject {
public:
    void OnClick();

protected:
    void OnCreated() override;
};

class SaveGameSlotPanelGameObject;
class ChooseSaveGameButtonGameObject;

class SelectSaveGamePanelGameObject : public BaseGameObject {
public:
    std::array<SaveGameSlotPanelGameObject*, 3> SlotPanels{};
    ChooseSaveGameButtonGameObject* ChooseSaveGameButton = nullptr;
    Engine::Button* DeleteButton = nullptr;

    void SelectSlot(int slotIndex);
    // Every card redrawn from the slot summaries, and the delete button shown for a saved slot.
    void Refresh();

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class SaveGameSlotPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    int SaveSlotIndex = 0;
    Engine::Text* NameText = nullptr;
    Engine::Text* LevelText = nullptr;
    Engine::Text* HardcoreText = nullptr;
    Engine::Toggle* HardcoreToggle = nullptr;
    Engine::Image* FaceImage = nullptr;
    Engine::Image* Frame = nullptr;
    SelectSaveGamePanelGameObject* SelectSaveGamePanel = nullptr;
    bool IsSelected = false;

    void Select(bool isSelected);
    void DoTranslation() override;

protected:
    void OnCreated() override;
    void OnEnabled() override { DoTranslation(); }
};

class ChooseSaveGameButtonGameObject : public BaseGameObject, public ITranslatedText {
public:
    Engine::Button* ChooseButton = nullptr;
    std::array<SaveGameSlotPanelGameObject*, 3> SlotPanels{};
    int SaveSlotIndex = -1;

    void SetSlotIndex(int index);
    void OnClick();
    void DoTranslation() override;

    // The scene a loaded world resumes at; none when no world of that slot is loaded.
    [[nodiscard]] static std::optional<std::string> ResumeScene(int slot);

protected:
    void OnCreated() override;
};

class DeleteSaveGameButtonGameObject : public BaseGameObject {
public:
    Engine::Button* DeleteButton = nullptr;
    SelectSaveGamePanelGameObject* SelectSaveGamePanel = nullptr;
    // Asks first; Delete is what the confirmation runs.
    void OnClick();
    void Delete();

protected:
    void OnCreated() override;
};

// Shows a message of the "UI" table with a button to go on.
void ShowMessage(const std::string& key);

} // namespace Brindlemoor::GameObjects::MainMenuScene
