/*
 * Runs a black panel's fade as a value between 0 and 1 that OnFrame moves and SetFadeColor copies
 * into the image's alpha. Enabling a whole-screen panel starts a fade in, FadeOut starts the
 * opposite run, and reaching an end raises the matching event. With FadeMusic set, the music
 * player found on enabling receives the same value.
 */
#include "shell/objects/FadePanelGameObject.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

namespace Brindlemoor::GameObjects {

Engine::Image* FadePanelGameObject::PanelImage() {
    return GetNode().Get<Engine::Image>();
}

FadePanelGameObject* FadePanelGameObject::FindWholeScreen() {
    Engine::Scene* scene = Engine::Runtime::Instance().Current();
    if (scene == nullptr) {
        return nullptr;
    }
    for (auto* panel : scene->FindObjectsOfType<FadePanelGameObject>()) {
        if (!panel->IsNotForEntireScene && panel->IsActiveAndEnabled()) {
            return panel;
        }
    }
    return nullptr;
}

void FadePanelGameObject::OnEnabled() {
    if (IsNotForEntireScene) {
        // A partial panel starts clear and without width, until FadeOut or FadeIn gives the width
        // back.
        FullyFadedIn();
        return;
    }
    if (FadeMusic) {
        // The music player lives in the scene that survives scene changes.
        MusicPlayer = Engine::Runtime::Instance().FindObjectOfType<IMusicFade>();
        MusicOwner = dynamic_cast<Engine::Component*>(MusicPlayer);
    }
    FadeIn();
}

void FadePanelGameObject::FadeOut() {
    IsFadingOut = true;
    FadeValue = 0;
    SetFadeColor();
    GetNode().LocalScale = {1, 1};
}

void FadePanelGameObject::FadeIn() {
    IsFadingIn = true;
    FadeValue = 1;
    SetFadeColor();
    GetNode().LocalScale = {1, 1};
}

void FadePanelGameObject::FullyFadedIn() {
    IsFadingIn = false;
    FadeValue = 0;
    SetFadeColor();
    // No width: the panel neither shows nor takes the pointer.
    GetNode().LocalScale = {0, 1};
}

void FadePanelGameObject::SetFadeColor() {
    if (auto* image = PanelImage()) {
        image->Tint = {0, 0, 0, static_cast<float>(FadeValue)};
    }
}

void FadePanelGameObject::OnFrame(const Engine::FrameTime& time) {
    if (!IsFadingIn && !IsFadingOut) {
        return;
    }
    // With FadeSpeed 2, a frame of 0.1 s moves the value by 0.2, so a full fade takes half a
    // second.
    const double step = static_cast<double>(FadeSpeed) * time.Delta;
    FadeValue += IsFadingOut ? step : -step;
    if (IsFadingOut && FadeValue >= 1) {
        // Pinned to exactly 1 before the event, so listeners don't see an overshoot such as 1.08.
        FadeValue = 1;
        FadeOutFinished(*this);
        IsFadingOut = false;
    }
    if (IsFadingIn && FadeValue <= 0) {
        FadeValue = 0;
        FullyFadedIn();
        FadeInFinished(*this);
        IsFadingIn = false;
    }
    SetFadeColor();
    if (FadeMusic && MusicPlayer != nullptr && MusicOwner) {
        MusicPlayer->SetFadeValue(FadeValue);
    }
}

} // namespace Brindlemoor::GameObjects
