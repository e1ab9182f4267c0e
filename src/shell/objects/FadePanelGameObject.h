#pragma once
// The black panel that fades a scene in when it starts and out before a switch. A panel marked
// IsNotForEntireScene fades only a part of the screen and is never used for a switch.

#include "shell/objects/BaseGameObject.h"

namespace Brindlemoor::Engine {
class Image;
}

namespace Brindlemoor::GameObjects {

// What follows the fade: the scene's music player turns its volume down as the panel turns black.
class IMusicFade {
public:
    virtual ~IMusicFade() = default;
    // 0: full volume; 1: silent.
    virtual void SetFadeValue(double fadeValue) = 0;
};

class FadePanelGameObject : public BaseGameObject {
public:
    bool IsNotForEntireScene = false;
    // Change of the fade value per second of scaled time.
    float FadeSpeed = 2;
    bool FadeMusic = true;
    bool IsFadingOut = false;
    bool IsFadingIn = true;
    // 0 transparent to 1 black.
    double FadeValue = 1;
    IMusicFade* MusicPlayer = nullptr;
    // The component behind MusicPlayer, so that a player gone first is never touched.
    Engine::Handle<Engine::Component> MusicOwner;
    Event<FadePanelGameObject&> FadeOutFinished;
    Event<FadePanelGameObject&> FadeInFinished;

    void FadeOut();
    void FadeIn();
    void FullyFadedIn();
    void SetFadeColor();
    // The active whole-screen fade panel of the running scene, if any.
    static FadePanelGameObject* FindWholeScreen();

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    Engine::Image* PanelImage();
};

} // namespace Brindlemoor::GameObjects
