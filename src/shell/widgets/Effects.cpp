/*
 * Animates interface elements by small state machines: OnCreated or OnEnabled records the starting
 * look, and OnFrame advances timers and writes tint, scale, position or width back to the node.
 * Widgets differ in what holds them: some stop while the world is paused, some wait for a fade
 * panel to finish, and some use unscaled time to keep moving. The help buttons work apart from the
 * frame loop, opening and closing a panel through OverlayManager and showing or hiding the help
 * details along with it.
 */
#include "shell/widgets/Effects.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Lights.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/input/InputHelper.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Brindlemoor::GameObjects {
namespace {

using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// With no world loaded, as a menu may have it, the answer is false and the widgets keep running.
bool WorldIsPaused() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world != nullptr && world->IsPaused;
}

// A null panel counts as not fading, so a widget without one starts at once.
bool IsFading(const FadePanelGameObject* panel) {
    return panel != nullptr && (panel->IsFadingIn || panel->IsFadingOut);
}

// Does not clamp t: the caller keeps it between 0 and 1.
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// The screen shake's jitter comes from a generator of its own, never from the game's random source.
Engine::Vec2 RandomInsideUnitCircle() {
    // One generator with a fixed seed serves all shakes, so its sequence is the same in each run
    // of the program.
    static std::minstd_rand generator(12345);
    std::uniform_real_distribution<float> unit(-1, 1);
    // Draws from the square around the circle until a point falls inside, which spreads points
    // evenly over the disc. (0.9, 0.9) gives 1.62 and is drawn again; about 79% of draws pass.
    for (;;) {
        const Engine::Vec2 point{unit(generator), unit(generator)};
        if (point.X * point.X + point.Y * point.Y <= 1) {
            return point;
        }
    }
}

} // namespace

// ---- appearing text ----

void AppearingTextGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    AllAreShown = false;
    // Must come before DoTranslation, which reads the stored entry. The entry is chosen once here;
    // a later DoTranslation call writes the same entry again.
    TranslationEntry = DecideTranslationEntry();
    AppearIndex = 0;
    AppearTimer = AppearDelay;
    for (auto* text : TextsToAppear) {
        text->Tint = StartColor;
    }
    DoTranslation();
}

void AppearingTextGameObject::DoTranslation() {
    // The lists may differ in length: with 3 strings and 5 text elements, the first 3 elements are
    // filled and the other 2 keep their text.
    const std::size_t count = std::min(TranslationEntry.Texts.size(), TextsToAppear.size());
    for (std::size_t i = 0; i < count; ++i) {
        TextsToAppear[i]->SetText(TranslationEntry.Texts[i]);
    }
}

// Skips what is left of the delay and fades in the text at AppearIndex from the beginning. Once
// all texts are shown it has no visible effect, as OnFrame returns before reading the timers.
void AppearingTextGameObject::StartFadeIn() {
    AppearTimer = 0;
    FadeInTimer = FadeInSpeed;
}

void AppearingTextGameObject::OnFrame(const Engine::FrameTime& time) {
    const auto index = static_cast<std::size_t>(AppearIndex);
    // The shorter list ends the sequence, so surplus text elements stay at StartColor. If either
    // list is empty, AllAreShown is set on the first frame.
    if (index >= TextsToAppear.size() || index >= TranslationEntry.Texts.size()) {
        AllAreShown = true;
        return;
    }
    if (FadeInTimer > 0) {
        // FadeInSpeed is a duration in seconds, not a rate: at 2, with 0.5 s left on the timer, t
        // is 0.75. Zero is kept out of the division.
        const float t = FadeInSpeed > 0 ? (FadeInSpeed - FadeInTimer) / FadeInSpeed : 1;
        TextsToAppear[index]->Tint = Lerp(StartColor, FinalColor, t);
        FadeInTimer -= time.Delta;
        if (FadeInTimer <= 0) {
            // Hands over to the delay of the next text; delay and fade take turns, one timer
            // running at a time.
            AppearTimer = AppearDelay;
            FadeInTimer = 0;
            ++AppearIndex;
        }
    } else if (AppearTimer > 0) {
        AppearTimer -= time.Delta;
        if (AppearTimer <= 0) {
            AppearTimer = 0;
            FadeInTimer = FadeInSpeed;
        }
    }
}

// ---- flashing text ----

void FlashingTextGameObject::SetAlpha(float alpha) {
    if (Text != nullptr) {
        Text->Tint.A = alpha;
    }
}

// The duration is that of one phase, shown or hidden, and the count is of hidden phases.
// Flash(0.5, 3) hides the text at 0.5, 1.5 and 2.5 s, shows it at 1 and 2 s, and ends at 2.5 s
// with the text hidden. A call during a running flash is ignored.
void FlashingTextGameObject::Flash(float duration, int count) {
    if (IsFlashing) {
        return;
    }
    SetAlpha(1);
    IsVisible = true;
    FlashTimer = 0;
    FlashTimes = 0;
    FlashDuration = duration;
    FlashCount = count;
    IsFlashing = true;
}

void FlashingTextGameObject::OnFrame(const Engine::FrameTime& time) {
    if (!IsFlashing) {
        return;
    }
    FlashTimer += time.Delta;
    if (FlashTimer < FlashDuration) {
        return;
    }
    FlashTimer = 0;
    if (!IsVisible) {
        SetAlpha(1);
        IsVisible = true;
        return;
    }
    SetAlpha(0);
    IsVisible = false;
    if (++FlashTimes >= FlashCount) {
        // Cleared before the event, so that a listener can call Flash again from its handler.
        IsFlashing = false;
        FlashingFinished.Raise();
    }
}

// ---- blinker ----

void BlinkerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    IsVisible = true;
    Timer = TimeToShow;
    // Must be read before the first hide, which overwrites the scale with zero; showing the
    // element again depends on this copy.
    OriginalScale = GetNode().LocalScale;
}

void BlinkerGameObject::OnFrame(const Engine::FrameTime& time) {
    Timer -= time.Delta;
    if (Timer > 0) {
        return;
    }
    if (IsVisible) {
        GetNode().LocalScale = {0, 0};
        Timer = TimeToHide;
    } else {
        GetNode().LocalScale = OriginalScale;
        Timer = TimeToShow;
    }
    IsVisible = !IsVisible;
}

// ---- fading text ----

void TextFadeInOutGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* graphic = GetNode().Get<Engine::Graphic>()) {
        // The first call makes the graphic clear, so that the second has something to fade in
        // from.
        graphic->CrossFadeAlpha(0, 0, false);
        graphic->CrossFadeAlpha(1, 1, false);
    }
}

void TextFadeInOutGameObject::OnFrame(const Engine::FrameTime& time) {
    auto* graphic = GetNode().Get<Engine::Graphic>();
    if (graphic == nullptr || WorldIsPaused()) {
        return;
    }
    // The exact comparisons rely on a finished fade resting on its target. FadingOut tells the two
    // ends apart: alpha 0 at the start of the fade in must not destroy the node.
    if (graphic->FadeAlpha() == 1 && !FadingOut) {
        TimeShown += time.Delta;
        if (TimeShown >= TimeToShow) {
            FadingOut = true;
            graphic->CrossFadeAlpha(0, 1, false);
        }
    } else if (graphic->FadeAlpha() == 0 && FadingOut) {
        GetNode().SetActive(false);
        GetNode().Destroy();
    }
}

// ---- floating text ----

void FloatingGameObject::OnFirstFrame() {
    RectTransform = GetNode().Get<Engine::UiRect>();
    // Read on the first frame rather than in OnCreated, so a value set right after creation still
    // counts.
    GetNode().SetSiblingIndex(SiblingIndex);
}

void FloatingGameObject::OnFrame(const Engine::FrameTime& time) {
    if (WorldIsPaused()) {
        return;
    }
    // With the defaults, 1 s at 60 units per second, the text rises about 60 units before it is
    // removed.
    if (TimeToLive > 0) {
        TimeToLive -= time.Delta;
        if (RectTransform != nullptr) {
            RectTransform->SetAnchoredPosition(RectTransform->AnchoredPosition() +
                                               Engine::Vec2{0, time.Delta * MoveSpeed});
        }
    } else {
        GetNode().SetActive(false);
        GetNode().Destroy();
    }
}

// ---- shake ----

void ShakeGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (Transform == nullptr) {
        Transform = &GetNode();
    }
    // The rest position of every later shake. Code that moves the node afterwards has to update
    // it, or the next shake pulls the node back here.
    InitialPosition = Transform->LocalPosition;
}

void ShakeGameObject::OnFrame(const Engine::FrameTime& time) {
    if (ShakeDuration <= 0 || Transform == nullptr) {
        return;
    }
    // Offsets from the rest position, not from the current one, so the jitter can't add up and
    // drift away.
    Transform->LocalPosition = InitialPosition + RandomInsideUnitCircle() * ShakeMagnitude;
    // DampingSpeed shortens the shake without weakening it: at 2, a shake of 1 s ends after 0.5 s
    // of real time, at full magnitude throughout.
    ShakeDuration -= time.UnscaledDelta * DampingSpeed;
    if (ShakeDuration <= 0) {
        ShakeDuration = 0;
        Transform->LocalPosition = InitialPosition;
    }
}

// ---- text scroller ----

void TextScrollerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (ScrollRect != nullptr) {
        // The designed directions are kept because ApplyMenuControl overwrites them while a
        // joystick is connected and needs them to restore the view.
        WasVertical = ScrollRect->Vertical;
        WasHorizontal = ScrollRect->Horizontal;
        ScrollRect->SetNormalizedPosition({0, 1});
    }
}

void TextScrollerGameObject::ApplyMenuControl() {
    if (!IsControlledByMenu || ScrollRect == nullptr) {
        return;
    }
    const bool pad = InputHelper::Instance().IsJoystickConnected(InputHelper::PLAYER_0_ID);
    ScrollRect->Vertical = !pad && WasVertical;
    ScrollRect->Horizontal = !pad && WasHorizontal;
}

void TextScrollerGameObject::OnEnabled() {
    ApplyMenuControl();
    // The handler captures this object, so OnDisabled drops the connection; enabling applies the
    // current state first, which covers changes missed in between.
    Mapping = InputHelper::Instance().JoystickMappingChanged.Connect([this](auto&) { ApplyMenuControl(); });
}

void TextScrollerGameObject::OnDisabled() {
    Mapping.Disconnect();
}

void TextScrollerGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsControlledByMenu || ScrollRect == nullptr) {
        return;
    }
    Engine::Player& player = Engine::Input::Instance().GetPlayer();
    Engine::Vec2 position = ScrollRect->NormalizedPosition();
    if (ScrollRect->Vertical) {
        const float axis = player.GetAxis(ActionId(GameAction::ScrollTextVertical));
        // Tilts below 0.5 are ignored and the rest is not rescaled, so scrolling starts at half
        // speed. Positions run from 0 to 1: at ScrollSpeed 1, full tilt crosses the whole text in
        // 1 s, whatever its length.
        if (std::abs(axis) >= DEAD_ZONE_MAX) {
            position.Y = std::clamp(position.Y + axis * ScrollSpeed * time.UnscaledDelta, 0.0F, 1.0F);
        }
    }
    if (ScrollRect->Horizontal) {
        const float axis = player.GetAxis(ActionId(GameAction::ScrollTextHorizontal));
        if (std::abs(axis) >= DEAD_ZONE_MAX) {
            position.X = std::clamp(position.X + axis * ScrollSpeed * time.UnscaledDelta, 0.0F, 1.0F);
        }
    }
    ScrollRect->SetNormalizedPosition(position);
}

// ---- unrolling paper ----

void UnwravellingPaperGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (RectTransform == nullptr) {
        RectTransform = GetNode().Get<Engine::UiRect>();
    }
    if (RectTransform != nullptr) {
        RectTransform->SetWidth(StartWidth);
    }
}

void UnwravellingPaperGameObject::OnFrame(const Engine::FrameTime& time) {
    if (RectTransform == nullptr || IsFading(FadePanel)) {
        return;
    }
    const float width = RectTransform->Size().X;
    // A returning strip stays in this branch for good, where max holds it at StartWidth. With the
    // defaults, 800 units at 800 per second, each way takes 1 s.
    if (IsReturning && width >= StartWidth) {
        RectTransform->SetWidth(std::max(StartWidth, width - time.UnscaledDelta * UnwravelSpeed));
    } else if (!IsReturning && width < EndWidth) {
        RectTransform->SetWidth(std::min(EndWidth, width + time.UnscaledDelta * UnwravelSpeed));
    } else if (DoReturn && !IsReturning) {
        // Reached once the strip is fully unrolled. The wait counts scaled time, unlike the
        // unrolling itself, so stopping the game's time holds it.
        TimeBeforeReturn -= time.Delta;
        if (TimeBeforeReturn <= 0) {
            TimeBeforeReturn = 0;
            IsReturning = true;
        }
    }
}

// ---- switching off after a while ----

void DeactiaveAfterTimeGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    CanvasGroup = GetNode().Get<Engine::AlphaGroup>();
}

void DeactiaveAfterTimeGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsFading(FadePanel)) {
        return;
    }
    TimeToShow -= time.Delta;
    if (TimeToShow > 0) {
        return;
    }
    if (CanvasGroup != nullptr && CanvasGroup->Alpha() > 0) {
        // TimeToShow stays at or below zero from here on, so each frame takes a further step:
        // alpha drops by 1 per second, and the node goes off when it reaches zero. Without a group
        // it goes off at once.
        CanvasGroup->SetAlpha(CanvasGroup->Alpha() - time.Delta);
        if (CanvasGroup->Alpha() <= 0) {
            GetNode().SetActive(false);
        }
    } else if (CanvasGroup == nullptr) {
        GetNode().SetActive(false);
    }
}

// ---- pointing arrow ----

void PointingArrowGameObject::OnEnabled() {
    if (auto* rect = GetNode().Get<Engine::UiRect>()) {
        ArrowCurrentX = rect->AnchoredPosition().X;
        ArrowCurrentY = rect->AnchoredPosition().Y;
    }
    ArrowDirection = 1;
    // With the default distance of 40 the starting height is the top of the range: an arrow at 100
    // moves between 60 and 100, and its first upward step turns it round.
    ArrowLowest = ArrowCurrentY - 40;
}

void PointingArrowGameObject::OnFrame(const Engine::FrameTime& time) {
    auto* rect = GetNode().Get<Engine::UiRect>();
    if (rect == nullptr) {
        return;
    }
    // Falls back to real time when scaled time stands still, so the arrow keeps floating during a
    // pause.
    const float dt = time.Delta != 0 ? time.Delta : time.UnscaledDelta;
    ArrowCurrentY += dt * ArrowFloatSpeed * static_cast<float>(ArrowDirection);
    if (ArrowCurrentY < ArrowLowest) {
        ArrowCurrentY = ArrowLowest;
        ArrowDirection = 1;
    } else if (ArrowCurrentY > ArrowLowest + ArrowFloatDistance) {
        ArrowCurrentY = ArrowLowest + ArrowFloatDistance;
        ArrowDirection = -1;
    }
    MoveUIElementToScreenPosition(*rect, ArrowCurrentX, ArrowCurrentY);
}

// ---- flickering light ----

void FlickerLightGameObject::OnFrame(const Engine::FrameTime& time) {
    if (Light == nullptr) {
        return;
    }
    auto& random = *Managers::RandomManager::Instance().RND;
    // Zero marks a light not yet started: it gets a random direction and an intensity within the
    // range, such as 0.8 + 0.5 * 0.4 = 1.0 for a draw of 0.5.
    if (CurrentIntensityDirection == 0) {
        CurrentIntensityDirection = random.NextDouble() < 0.5 ? 1 : -1;
        Light->Intensity =
            static_cast<float>(random.NextDouble() * (MaxIntensity - MinIntensity)) + MinIntensity;
    }
    // Drawn once per frame, so the direction turns on about one frame in five, and more often per
    // second at higher frame rates.
    if (random.NextDouble() > 0.8) {
        CurrentIntensityDirection = -CurrentIntensityDirection;
    }
    // The clamp requires MinIntensity not to exceed MaxIntensity.
    Light->Intensity = std::clamp(Light->Intensity + IntensityChangeRate * time.Delta *
                                                         static_cast<float>(CurrentIntensityDirection),
                                  MinIntensity, MaxIntensity);
}

// ---- loading jokes ----

void FunnyLoadingTextGameObject::DoTranslation() {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    Engine::Text* text = FindOwnText(GetNode());
    if (translator == nullptr || text == nullptr) {
        return;
    }
    Simulation::TranslationState state;
    translator->DefineTranslationState(state, "UI", "Text_Loading_Funnies");
    text->SetText(Extensions::FirstLetterToUpperCase(translator->Translate(state)));
}

void FunnyLoadingTextGameObject::OnFrame(const Engine::FrameTime& time) {
    if (!GoodToGo) {
        return;
    }
    TextChangeCounter += time.Delta;
    if (TextChangeCounter >= TextChangeRate) {
        // Subtracting keeps the remainder, so late frames don't stretch the rhythm: 3.1 s at a
        // rate of 3 leaves 0.1 s for the next joke.
        TextChangeCounter -= TextChangeRate;
        DoTranslation();
    }
}

// ---- help ----

void ShowHelpDetails(bool shown) {
    if (auto* scene = Engine::Runtime::Instance().Current()) {
        for (auto* details : scene->FindObjectsOfType<HelpDetailsPanelGameObject>(true)) {
            // Hides by zero width and leaves the nodes' active state alone.
            details->GetNode().LocalScale = shown ? Engine::Vec2{1, 1} : Engine::Vec2{0, 1};
        }
    }
}

void HelpButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

void HelpButtonGameObject::OnClick() {
    if (HelpPanel == nullptr || IsAnySceneSwitching()) {
        return;
    }
    HelpPanel->GetNode().SetActive(true);
    Managers::OverlayManager::Instance().OpenPanel(HelpPanel, true);
    // The close button takes the help button's place, so that the same press opens and closes.
    auto* close = HelpPanel->GetNode().FindInDescendants<Engine::Button>(true);
    auto* own = GetNode().Get<Engine::UiRect>();
    if (close != nullptr && own != nullptr && GetNode().Parent() != nullptr) {
        auto& rect = *close->GetNode().Get<Engine::UiRect>();
        // Anchors and anchored position are relative to the parent, so the close button must share
        // the help button's parent while they are copied. The last SetParent returns it to the
        // panel.
        rect.SetParent(*GetNode().Parent(), false);
        rect.SetAnchors(own->AnchorMin(), own->AnchorMax());
        rect.SetAnchoredPosition(own->AnchoredPosition());
        rect.SetPivot(own->Pivot());
        rect.SetParent(HelpPanel->GetNode(), true);
    }
    ShowHelpDetails(true);
}

void HelpCloseButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

void HelpCloseButtonGameObject::OnClick() {
    if (HelpPanel == nullptr) {
        return;
    }
    // Undoes OnClick of the help button: the overlay is closed, the panel switched off and the
    // details hidden.
    Managers::OverlayManager::Instance().ClosePanel(HelpPanel, true);
    HelpPanel->GetNode().SetActive(false);
    ShowHelpDetails(false);
}

} // namespace Brindlemoor::GameObjects
