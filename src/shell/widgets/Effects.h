#pragma once
// Small components that animate interface elements: texts that appear one after another, flash,
// blink, fade or float away; shakes, scrollers, an unrolling paper strip, an element that switches
// itself off, a floating pointer, a flickering light and the loading screen's jokes. Also the help
// overlay: a button that opens a pausing help panel and one that closes it.
//
// Frame time below is scaled time (0 while the game is paused); shakes, scrollers, the paper strip and
// the pointer run on real time.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "translation/TranslationContainer.h"

#include <vector>

namespace Brindlemoor::Engine {
class Text;
class Image;
class Graphic;
class ScrollView;
class UiRect;
class PointLight;
class AlphaGroup;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {

class FadePanelGameObject;

// The base of the story texts: the texts of one translation entry fade in one at a time.
class AppearingTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    std::vector<Engine::Text*> TextsToAppear;
    float AppearDelay = 1;
    float FadeInSpeed = 1;
    Engine::Color StartColor{1, 1, 1, 0};
    Engine::Color FinalColor{1, 1, 1, 1};
    Simulation::TranslationEntry TranslationEntry;
    int AppearIndex = 0;
    float AppearTimer = 0;
    float FadeInTimer = 0;
    bool AllAreShown = false;

    void StartFadeIn();
    void DoTranslation() override;
    virtual Simulation::TranslationEntry DecideTranslationEntry() = 0;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class FlashingTextGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    float FlashDuration = 0;
    int FlashCount = 0;
    bool IsVisible = true;
    float FlashTimer = 0;
    int FlashTimes = 0;
    bool IsFlashing = false;
    Event<> FlashingFinished;

    void Flash(float duration, int count);

protected:
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void SetAlpha(float alpha);
};

class BlinkerGameObject : public BaseGameObject {
public:
    float TimeToShow = 0.5F;
    float TimeToHide = 0.5F;
    float Timer = 0;
    bool IsVisible = true;
    Engine::Vec2 OriginalScale{1, 1};

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class TextFadeInOutGameObject : public BaseGameObject {
public:
    float TimeToShow = 2;
    float TimeShown = 0;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    bool FadingOut = false;
};

class FloatingGameObject : public BaseGameObject {
public:
    float TimeToLive = 1;
    float MoveSpeed = 60;
    int SiblingIndex = 0;
    Engine::UiRect* RectTransform = nullptr;

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class ShakeGameObject : public BaseGameObject {
public:
    Engine::Node* Transform = nullptr;
    float ShakeMagnitude = 8;
    float DampingSpeed = 1;
    float ShakeDuration = 0;
    Engine::Vec2 InitialPosition;

    void TriggerShake(float duration) { ShakeDuration = duration; }

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class TextScrollerGameObject : public BaseGameObject {
public:
    static constexpr float DEAD_ZONE_MAX = 0.5F;
    Engine::ScrollView* ScrollRect = nullptr;
    float ScrollSpeed = 1;
    bool IsControlledByMenu = false;
    bool WasVertical = true;
    bool WasHorizontal = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void ApplyMenuControl();
    ScopedConnection Mapping;
};

class UnwravellingPaperGameObject : public BaseGameObject {
public:
    float StartWidth = 0;
    float EndWidth = 800;
    float UnwravelSpeed = 800;
    Engine::UiRect* RectTransform = nullptr;
    FadePanelGameObject* FadePanel = nullptr;
    bool DoReturn = false;
    float TimeBeforeReturn = 0;
    bool IsReturning = false;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class DeactiaveAfterTimeGameObject : public BaseGameObject {
public:
    float TimeToShow = 2;
    FadePanelGameObject* FadePanel = nullptr;
    Engine::AlphaGroup* CanvasGroup = nullptr;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class PointingArrowGameObject : public BaseGameObject {
public:
    float ArrowFloatDistance = 40;
    float ArrowFloatSpeed = 60;
    float ArrowLowest = 0;
    float ArrowCurrentX = 0;
    float ArrowCurrentY = 0;
    int ArrowDirection = 1;

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class FlickerLightGameObject : public BaseGameObject {
public:
    float MinIntensity = 0.8F;
    float MaxIntensity = 1.2F;
    float IntensityChangeRate = 1;
    Engine::PointLight* Light = nullptr;
    int CurrentIntensityDirection = 0;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

// A joke line of the loading screen, changed every TextChangeRate seconds once the tables are loaded.
class FunnyLoadingTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    float TextChangeRate = 3;
    float TextChangeCounter = 0;
    bool GoodToGo = false;
    void DoTranslation() override;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

// Marks the help texts and arrows of a screen; the help buttons show and hide them.
class HelpDetailsPanelGameObject : public BaseGameObject {};

class HelpButtonGameObject : public BaseGameObject {
public:
    Engine::Image* HelpPanel = nullptr;
    void OnClick();

protected:
    void OnCreated() override;
};

class HelpCloseButtonGameObject : public BaseGameObject {
public:
    Engine::Image* HelpPanel = nullptr;
    void OnClick();

protected:
    void OnCreated() override;
};

// Shows or hides every help detail of the running scene.
void ShowHelpDetails(bool shown);

} // namespace Brindlemoor::GameObjects
