/*
 * Turns queued requests into texts that rise over battlers, one per turn. RequestSpawn appends to
 * SpawnRequests; OnFrame counts SpawnTimer down and, once it has run out, resets it and calls
 * DoNextSpawn. That takes the oldest request whose object still exists, builds the prefab for its
 * type, places it over the object and, for damage and healing, fills in the number.
 * RegisterFloatingTextTemplates supplies the templates under the same prefab names.
 */
#include "combat_view/effects/FloatingUISpawnerGameObject.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// Without a world this is false, so the queue keeps running.
bool IsWorldPaused() {
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world && world->IsPaused;
}

const Engine::Color Red{1, 0, 0, 1};
const Engine::Color Yellow{1, 0.92F, 0.016F, 1};
const Engine::Color Cyan{0, 1, 1, 1};
const Engine::Color Green{0, 1, 0, 1};

} // namespace

// ---- the texts ----

void ShiftedFloatingGameObject::DrawShift() {
    // Up to 0.2 to either side. Place adds the value to the request's X once, so it has to be
    // drawn before Place runs; a later draw no longer moves the text.
    Shift = static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), -0.2, 0.2));
}

void FloatingTextGameObject::OnEnabled() {
    ShiftedFloatingGameObject::OnEnabled();
    // Runs at each enabling, so a text that is enabled again draws a new shift and picks up the
    // current language.
    DrawShift();
    DoTranslation();
}

void FloatingTextGameObject::DoTranslation() {
    Engine::Text* text = FindOwnText(GetNode());
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    if (text == nullptr || translator == nullptr) {
        return;
    }
    text->SetText(translator->Translate(CategoryKey, TranslationKey, 0, 0));
}

void DamageTextGameObject::OnCreated() {
    ShiftedFloatingGameObject::OnCreated();
    DrawShift();
}

void DamageTextGameObject::SetDamage(double amount, bool isCritical, bool wasBlocked, bool isHero) {
    Engine::Text* text = FindOwnText(GetNode());
    if (text == nullptr) {
        return;
    }
    text->SetText("");
    const double n = Extensions::RoundHalfEven(amount);
    // An amount that rounds to less than 1 shows no number: half-even rounding takes 0.5 to 0,
    // which removes the text, and 1.5 to 2.
    if (n < 1) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        return;
    }
    text->SetText(Extensions::ToGameStringFormat(n));
    text->Tint = isHero ? Red : Yellow;
    if (isCritical) {
        // Takes the template's 44 to 88. It multiplies the current size, so a second critical call
        // on the same text would double it again.
        text->FontSize *= 2;
    }
    // Comes after the hero and enemy tints so that a blocked hit is cyan whoever took it; a
    // blocked critical keeps its double size.
    if (wasBlocked) {
        text->Tint = Cyan;
    }
}

void DamageTextGameObject::SetHealing() {
    if (Engine::Text* text = FindOwnText(GetNode())) {
        text->Tint = Green;
    }
}

void BonesGainedGameObject::OnCreated() {
    ShiftedFloatingGameObject::OnCreated();
    DrawShift();
}

// ---- the spawner ----

void FloatingUISpawnerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    SpawnRequests.clear();
    SpawnTimer = 0;
}

void FloatingUISpawnerGameObject::RequestSpawn(FloatingUISpawnRequest spawnRequest) {
    SpawnRequests.push_back(std::move(spawnRequest));
}

void FloatingUISpawnerGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsWorldPaused()) {
        return;
    }
    // The countdown stops once it is below zero, so after an idle spell the next request goes out
    // in the first unpaused frame.
    if (SpawnTimer >= 0) {
        SpawnTimer -= time.Delta;
    }
    if (!SpawnRequests.empty() && SpawnTimer <= 0) {
        // Five requests raised together take about 0.6 s to appear: the first at once, the others
        // 0.15 s apart or at the first frame after that. The turn is spent even if DoNextSpawn
        // finds no live request.
        SpawnTimer = TimeBetweenSpawns;
        DoNextSpawn();
    }
}

void FloatingUISpawnerGameObject::Place(ShiftedFloatingGameObject& text,
                                        const FloatingUISpawnRequest& request, const Engine::Node& toFollow) {
    // The place is worked out once. From here the text only rises; it does not follow a battler
    // that walks on.
    if (auto* rect = text.GetNode().Get<Engine::UiRect>()) {
        MoveUIElementToWorldPosition(*rect, toFollow, request.X + text.Shift, request.Y);
    }
}

void FloatingUISpawnerGameObject::DoNextSpawn() {
    // Requests over objects that have gone meanwhile are dropped; the next live one takes the turn.
    while (!SpawnRequests.empty() && !SpawnRequests.front().ToFollow) {
        SpawnRequests.pop_front();
    }
    if (SpawnRequests.empty()) {
        return;
    }
    // Copied before the pop, because pop_front destroys the element and a reference to it would
    // dangle.
    const FloatingUISpawnRequest request = SpawnRequests.front();
    SpawnRequests.pop_front();
    const Engine::Node& toFollow = *request.ToFollow;
    switch (request.SpawnType) {
    case FloatingUISpawnType::MissedText:
        if (auto* text = CreateUIFromPrefab<FloatingTextGameObject>(MissedTextPrefab, 0, 0)) {
            Place(*text, request, toFollow);
        }
        break;
    case FloatingUISpawnType::DamageTaken:
    case FloatingUISpawnType::Healing:
        if (auto* text = CreateUIFromPrefab<DamageTextGameObject>(DamageTextPrefab, 0, 0)) {
            Place(*text, request, toFollow);
            text->SetDamage(request.Amount, request.IsCritical, request.WasBlocked, request.IsHero);
            // Healing shares the damage prefab and its number. The green must come after
            // SetDamage, which sets a tint of its own.
            if (request.SpawnType == FloatingUISpawnType::Healing) {
                text->SetHealing();
            }
        }
        break;
    case FloatingUISpawnType::BonesGained:
        if (auto* text = CreateUIFromPrefab<BonesGainedGameObject>(BonesGainedPrefab, 0, 0)) {
            Place(*text, request, toFollow);
        }
        break;
    default:
        break;
    }
}

// ---- templates ----

namespace {

// Past the last sibling: the index is clamped, so the text lands on top of the interface.
constexpr int OnTop = 100000;

Engine::Text& RisingText(Engine::Node& node, float fontSize, Engine::Color tint) {
    Theme::Place(node, {.Size = {420, 120}});
    Engine::Text& text = node.Add<Engine::Text>();
    text.FontName = Theme::Fonts::Body;
    text.FontSize = fontSize;
    text.Align = Engine::TextAlign::Centre;
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    text.Wrap = false;
    text.Markup = false;
    text.OutlineWidth = 4;
    text.Tint = tint;
    return text;
}

} // namespace

void RegisterFloatingTextTemplates() {
    auto& runtime = Engine::Runtime::Instance();
    const std::string folder = "Prefabs/UI/";
    runtime.RegisterTemplate(folder + FloatingUISpawnerGameObject::MissedTextPrefab, [](Engine::Node& node) {
        RisingText(node, 40, Theme::Colors::Cream);
        auto& floating = node.Add<FloatingTextGameObject>();
        // The height of the rise is time times speed: 0.9 s at 90 gives about 81 interface units
        // here, against 99 for damage and 84 for bones.
        floating.TimeToLive = 0.9F;
        floating.MoveSpeed = 90;
        floating.SiblingIndex = OnTop;
    });
    runtime.RegisterTemplate(folder + FloatingUISpawnerGameObject::DamageTextPrefab, [](Engine::Node& node) {
        // Only a starting tint: SetDamage replaces it for every number that is shown.
        RisingText(node, 44, Yellow);
        auto& floating = node.Add<DamageTextGameObject>();
        floating.TimeToLive = 0.9F;
        floating.MoveSpeed = 110;
        floating.SiblingIndex = OnTop;
    });
    runtime.RegisterTemplate(folder + FloatingUISpawnerGameObject::BonesGainedPrefab, [](Engine::Node& node) {
        // A rising bone says "bones gained" in every language.
        Theme::Place(node, {.Size = {96, 56}});
        Engine::Image& bone = node.Add<Engine::Image>();
        bone.TakesPointer = false;
        bone.Picture = Engine::Assets::Instance().LoadSprite("Images/effects/bone");
        auto& floating = node.Add<BonesGainedGameObject>();
        floating.TimeToLive = 1.2F;
        floating.MoveSpeed = 70;
        floating.SiblingIndex = OnTop;
    });
}

} // namespace Brindlemoor::GameObjects::CombatScene
