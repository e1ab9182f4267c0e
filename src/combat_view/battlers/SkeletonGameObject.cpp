/*
 * Shows the summoned skeletons and carries their blows back to the simulation. Control runs in a
 * ring: a state change of the battler sets an animator trigger, the clip raises a named event, and
 * the handler of that event strikes, shoots or returns the battler to Idle. Step covers what is
 * polled instead: position, walking flags, footsteps and the time bar. These paths share Battler,
 * which AddEvents fills, so that has to happen before a spawn can start. An arrow is a view of its
 * own that flies and strikes by itself once SetBattler has launched it.
 */
#include "combat_view/battlers/SkeletonGameObject.h"

#include "combat_view/battlers/BattlerParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

using Simulation::CharacterState;

namespace {

// Null when the manager holds no world, so callers test it. They ask again at each use and keep no
// pointer, as the manager owns the world.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// The skeletons' clips until they are drawn: the rat's own figure, bleached, with clips that hold it
// still and call the views at the moments the fight needs.
std::shared_ptr<const Engine::Controller> StandInController() {
    static const std::shared_ptr<const Engine::Controller> controller = [] {
        auto made = std::make_shared<Engine::Controller>();
        made->Name = "skeleton";
        made->Puppet = "Animations/Heroes/Rat/puppet";
        made->EntryName = "Idle";
        // IsIdle starts true to agree with the entry state. It and IsWalking tell one fact twice;
        // Step keeps them opposite, and the way from Walk to Idle asks for both.
        made->Parameters = {{.Name = "IsWalking"},
                            {.Name = "IsIdle", .Default = true},
                            {.Name = "Spawn", .IsTrigger = true},
                            {.Name = "Attack", .IsTrigger = true},
                            {.Name = "Die", .IsTrigger = true},
                            {.Name = "Hurt", .IsTrigger = true}};
        // Makes a clip and a state of the same name that plays it, so the transitions below can
        // use one name for both.
        auto clip = [&made](const char* name, float length, bool loop,
                            std::vector<Engine::ClipEvent> events) {
            made->Clips.push_back(
                {.Name = name, .Length = length, .Loop = loop, .Events = std::move(events)});
            made->States.push_back({.Name = name, .ClipNames = {name}});
        };
        clip("Idle", 1, true, {});
        clip("Walk", 0.5F, true, {});
        clip("Spawn", 0.6F, false, {{.Time = 0.6F, .Name = "SpawnAnimationFinished"}});
        // The event comes at 0.2 of 0.3 seconds, so the blow lands or the arrow leaves while the
        // clip is still running. The other three events sit at the very end of their clips.
        clip("Attack", 0.3F, false, {{.Time = 0.2F, .Name = "AttackAnimationFinished"}});
        clip("Hurt", 0.3F, false, {{.Time = 0.3F, .Name = "HurtAnimationFinished"}});
        clip("Die", 0.8F, false, {{.Time = 0.8F, .Name = "DieAnimationFinished"}});
        auto on = [&made](const char* trigger, const char* to, std::vector<std::string> except) {
            Engine::Transition transition;
            transition.TriggerName = trigger;
            transition.ToName = to;
            transition.ExceptNames = std::move(except);
            made->Transitions.push_back(std::move(transition));
        };
        // Die is excepted in all four, and no transition below starts from it, so a dying skeleton
        // is neither pulled into another clip nor made to die again from the start.
        on("Die", "Die", {"Die"});
        on("Spawn", "Spawn", {"Die"});
        on("Attack", "Attack", {"Die"});
        on("Hurt", "Hurt", {"Die"});
        auto when = [&made](std::vector<std::string> from, const char* to,
                            std::vector<std::pair<std::string, bool>> conditions, bool atEnd) {
            Engine::Transition transition;
            transition.FromNames = std::move(from);
            transition.ToName = to;
            transition.WhenNames = std::move(conditions);
            transition.AtEnd = atEnd;
            made->Transitions.push_back(std::move(transition));
        };
        when({"Idle"}, "Walk", {{"IsWalking", true}}, false);
        when({"Walk"}, "Idle", {{"IsIdle", true}, {"IsWalking", false}}, false);
        when({"Spawn", "Attack", "Hurt"}, "Walk", {{"IsWalking", true}}, true);
        // No condition here: this is the way out of a finished clip when IsWalking is false.
        when({"Spawn", "Attack", "Hurt"}, "Idle", {}, true);
        made->Link("the skeletons' stand-in clips");
        return made;
    }();
    return controller;
}

std::shared_ptr<const Engine::Controller> SkeletonController(std::string_view kind) {
    const std::string name = LowerNoSpaces(kind);
    if (auto own = Engine::ControllerLibrary::Instance().Load("Animations/Objects/" + name + "/" + name)) {
        return own;
    }
    return StandInController();
}

// A flat arrow pointing right: a shaft with a head and fletching, inked.
Engine::Sprite MakeArrowSprite() {
    constexpr int width = 96;
    constexpr int height = 24;
    auto texture = Engine::Texture::Create(width, height);
    const Engine::Color ink = Theme::Colors::Ink;
    const Engine::Color wood{0.78F, 0.6F, 0.38F, 1};
    const Engine::Color bone = Theme::Colors::Cream;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance of the pixel's centre from the middle line. The added half makes the
            // two sides mirror each other: rows 11 and 12 both give 0.5.
            const float dy = std::fabs(static_cast<float>(y) + 0.5F - height / 2.0F);
            const float fx = static_cast<float>(x) + 0.5F;
            // The head narrows to the right: its half height is (96 - 76.5) * 0.55, about 10.7 of
            // the 12 rows there are, at the back and 0.8 at x = 94. The shaft runs on to 78, under
            // the head, so that no gap opens between them.
            const bool head = fx > 76 && dy < (96 - fx) * 0.55F;
            const bool shaft = fx > 8 && fx <= 78 && dy < 2.5F;
            // The fletching flares away from the tail: the limit on dy grows from 2.7 at the left
            // edge to 6.9 at x = 21.
            const bool fletch = fx <= 22 && dy < 7 - (22 - fx) * 0.2F && dy > 1.5F;
            if (head) {
                texture->SetPixel(x, y, dy > (96 - fx) * 0.55F - 2 ? ink : bone);
            } else if (shaft) {
                texture->SetPixel(x, y, dy > 1.5F ? ink : wood);
            } else if (fletch) {
                texture->SetPixel(x, y, Theme::Colors::Danger);
            }
        }
    }
    texture->Apply();
    return Engine::Sprite::Whole(texture, 108);
}

// Painted on the first call and kept, so later arrows do not draw the pixels again.
const Engine::Sprite& ArrowSprite() {
    static const Engine::Sprite sprite = MakeArrowSprite();
    return sprite;
}

template <class View> void BuildSkeleton(Engine::Node& node) {
    // On the ground with the other fighters.
    node.LocalPosition.Y = -2.8F;
    // Puppet and Animator go on before the view, whose OnCreated looks for both and adds what is
    // missing. A Puppet added there would have neither this tint nor this transparency.
    auto& puppet = node.Add<Engine::Puppet>();
    puppet.SortingOrder = 199;
    // Pale and see-through, so that a raised skeleton never passes for the hero.
    puppet.Tint = {0.82F, 0.9F, 1, 1};
    puppet.Alpha = 0.7F;
    node.Add<Engine::Animator>();
    node.Add<View>();
}

} // namespace

void RegisterSkeletonTemplates() {
    auto& runtime = Engine::Runtime::Instance();
    // Each path is checked on its own, so a template already registered under one of them stays in
    // force.
    if (!runtime.HasTemplate("Prefabs/SkillEffects/skeletonwarrior")) {
        runtime.RegisterTemplate("Prefabs/SkillEffects/skeletonwarrior",
                                 BuildSkeleton<SkeletonWarriorGameObject>);
    }
    if (!runtime.HasTemplate("Prefabs/SkillEffects/skeletonarcher")) {
        runtime.RegisterTemplate("Prefabs/SkillEffects/skeletonarcher",
                                 BuildSkeleton<SkeletonArcherGameObject>);
    }
    if (!runtime.HasTemplate("Prefabs/SkillEffects/skeletonarcherarrow")) {
        runtime.RegisterTemplate("Prefabs/SkillEffects/skeletonarcherarrow", [](Engine::Node& node) {
            // Flight changes only X, so the arrow keeps this height, 0.9 above the skeletons' own
            // -2.8.
            node.LocalPosition.Y = -1.9F;
            auto& sprite = node.Add<Engine::SpriteRenderer>();
            sprite.Image = ArrowSprite();
            sprite.SortingOrder = 300;
            node.Add<SkeletonArcherArrowGameObject>();
        });
    }
}

// ---- both skeletons ----

Engine::Animator* SkeletonGameObject::GetAnimator() const {
    return GetNode().Get<Engine::Animator>();
}

void SkeletonGameObject::OnCreated() {
    SkillEffectGameObject::OnCreated();
    SoundPlayer.Create(GetNode(), 1);
    Engine::Animator* animator = GetAnimator();
    if (animator == nullptr) {
        animator = &GetNode().Add<Engine::Animator>();
    }
    if (GetNode().Get<Engine::Puppet>() == nullptr) {
        GetNode().Add<Engine::Puppet>().SortingOrder = 199;
    }
    // The type of the view picks the clips. A further kind of skeleton would get the warrior's
    // unless it is told apart here.
    const bool archer = dynamic_cast<SkeletonArcherGameObject*>(this) != nullptr;
    animator->SetController(SkeletonController(archer ? "SkeletonArcher" : "SkeletonWarrior"));
    // The handlers capture this view, so their connections are kept in ClipEvents and cleared in
    // OnDestroyed.
    ClipEvents += animator->On("SpawnAnimationFinished", [this](auto) { SpawnAnimationFinished(); });
    ClipEvents += animator->On("AttackAnimationFinished", [this](auto) { AttackAnimationFinished(); });
    ClipEvents += animator->On("DieAnimationFinished", [this](auto) { DieAnimationFinished(); });
    if (auto* warrior = dynamic_cast<SkeletonWarriorGameObject*>(this)) {
        ClipEvents +=
            animator->On("HurtAnimationFinished", [warrior](auto) { warrior->HurtAnimationFinished(); });
    }
}

void SkeletonGameObject::SetTrigger(const char* trigger) {
    if (Engine::Animator* animator = GetAnimator()) {
        animator->SetTrigger(trigger);
    }
}

void SkeletonGameObject::ResetTrigger(const char* trigger) {
    if (Engine::Animator* animator = GetAnimator()) {
        animator->ResetTrigger(trigger);
    }
}

void SkeletonGameObject::AddEvents() {
    SkillEffectGameObject::AddEvents();
    Battler = SkillEffect ? SkillEffect->Battler.Get() : nullptr;
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    // Cleared first, so that a second call does not leave each handler connected twice and answer
    // one attack with two.
    ConstructEvents.Clear();
    ConstructEvents += construct->WalkingDirectionChanged.Connect(
        [this](Simulation::MazeEntity& sender) { Battler_WalkingDirectionChanged(sender); });
    ConstructEvents += construct->StateChanged.Connect(
        [this](Simulation::MazeEntity&, const Simulation::CharacterStateEventArgs& e) {
            Battler_StateChanged(e);
        });
}

void SkeletonGameObject::RemoveEvents() {
    SkillEffectGameObject::RemoveEvents();
    ConstructEvents.Clear();
}

void SkeletonGameObject::SetSkillEffect(std::shared_ptr<Simulation::SkillEffect> skillEffect) {
    SkillEffectGameObject::SetSkillEffect(std::move(skillEffect));
    // Without a battler there is nothing to raise, so neither the clip nor the smoke and sound
    // start.
    if (!Battler) {
        return;
    }
    ResetAllTriggers();
    SetTrigger("Spawn");
    // Moves the node to the effect's place first, because the smoke below is played at this view.
    PositionUpdater();
    PlayVisualEffectAt(*this, "rat/skeletons");
    PlaySound(SoundCategory::Skill, "Spawn");
}

void SkeletonGameObject::SpawnAnimationFinished() {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    // Comes before the interface checks, so the skeleton can fight even where no bar can be made.
    // The test of TimerBar below keeps a repeated spawn event from making a second one.
    construct->SetState(CharacterState::Idle);
    Engine::Canvas* canvas = FindUIRoot();
    if (canvas == nullptr || TimerBar) {
        return;
    }
    // Made here rather than from a template: a plum well with a brass fill of the time left.
    Engine::Image& back = Theme::Well(canvas->GetNode(), {.Size = {120, 18}}, "SkeletonTimer");
    back.TakesPointer = false;
    back.GetNode().SetSiblingIndex(1);
    Engine::Image& fill =
        Theme::Picture(back.GetNode(), {.Stretch = true, .Inset = 3}, Theme::Sprites::Well(), "Fill");
    fill.Picture = {};
    fill.Tint = Theme::Colors::Brass;
    fill.Kind = Engine::ImageKind::Filled;
    fill.Fill = Engine::FillMethod::Horizontal;
    fill.TakesPointer = false;
    // TimerFill is a plain pointer into the bar, good only while the handle still finds the bar's
    // node, which is why UpdateTimeBar asks the handle first. Both are set before the call below,
    // which would otherwise return without placing the bar.
    TimerBar = &back.GetNode();
    TimerFill = &fill;
    UpdateTimeBar();
}

void SkeletonGameObject::UpdateTimeBar() {
    Engine::Node* bar = TimerBar.Get();
    if (bar == nullptr) {
        return;
    }
    const auto mapping = Engine::Camera::MainMapping(Engine::Canvas::CurrentScreen().WindowSize);
    const Engine::Vec2 viewport = mapping.WorldToViewport(GetNode().WorldPosition());
    if (auto* rect = bar->Get<Engine::UiRect>()) {
        // Turns a viewport position into interface units counted from the middle of a 1920 by 1080
        // screen, raised by 250. A skeleton at (0.75, 0.25) gets X = 1440 - 960 = 480 and Y = 270
        // - 540 + 250 = -20.
        rect->SetAnchoredPosition({viewport.X * 1920 - 960, viewport.Y * 1080 - 540 + 250});
    }
    // With 10 to live and 4 passed the fill is 6 / 10 = 0.6. The test for a positive life also
    // keeps the division from meeting zero.
    if (SkillEffect && TimerFill != nullptr && SkillEffect->TimeToLive > 0) {
        const double left = SkillEffect->TimeToLive - SkillEffect->TimeAlive;
        TimerFill->SetFillAmount(static_cast<float>(left / SkillEffect->TimeToLive));
    }
}

void SkeletonGameObject::PositionUpdater() {
    if (SkillEffect) {
        GetNode().LocalPosition.X = QuestToWorld(static_cast<float>(SkillEffect->X));
    }
}

void SkeletonGameObject::OnFrame(const Engine::FrameTime& time) {
    Step(time.Delta);
}

void SkeletonGameObject::Step(float dt) {
    auto* construct = dynamic_cast<Simulation::Construct*>(Battler.Get());
    if (construct == nullptr) {
        Die();
        return;
    }
    // Once the effect is dead the view stands still where it fell: flags, footsteps and bar are
    // left alone while the Die clip plays to its event.
    if (!SkillEffect || SkillEffect->IsDead) {
        return;
    }
    PositionUpdater();
    // Other states, such as Attacking, leave both flags as they were. They change again when the
    // battler is next seen Walking or Idle.
    if (Engine::Animator* animator = GetAnimator()) {
        if (construct->State == CharacterState::Walking) {
            animator->SetBool("IsWalking", true);
            animator->SetBool("IsIdle", false);
        } else if (construct->State == CharacterState::Idle) {
            animator->SetBool("IsWalking", false);
            animator->SetBool("IsIdle", true);
        }
    }
    WalkingSoundTimer -= dt;
    if (construct->State == CharacterState::Walking) {
        if (WalkingSoundTimer <= 0) {
            // Faster skeletons step more often, down to a floor of a quarter second: speed 5 gives
            // 2.5 / 5 = 0.5, speed 20 gives 0.125 and is held at 0.25.
            WalkingSoundTimer = static_cast<float>(std::max(0.25, 2.5 / construct->MoveSpeed));
            PlaySound(SoundCategory::Walking, "");
        }
    } else {
        // Back to zero, so the first step of the next walk sounds at once.
        WalkingSoundTimer = 0;
    }
    if (auto* puppet = GetNode().Get<Engine::Puppet>()) {
        // Keeps skeletons that share a spot in a steady drawing order: Order 2 gives 197.
        puppet->SortingOrder = 199 - construct->Order;
    }
    UpdateTimeBar();
}

void SkeletonGameObject::SkillEffect_Died(Simulation::SkillEffect& /*sender*/) {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    // The effect's end is what kills the battler. It is only marked Dead here; its removal from
    // the world waits for DieAnimationFinished, so the Die clip still has a battler to work with.
    construct->SetState(CharacterState::Dead);
    ResetAllTriggers();
    SetTrigger("Die");
    PlaySound(SoundCategory::Skill, "Die");
}

void SkeletonGameObject::DieAnimationFinished() {
    Simulation::Battler* construct = Battler.Get();
    Simulation::GameWorld* world = CurrentWorld();
    if (construct == nullptr) {
        Die();
        return;
    }
    // The battler leaves the world before its view goes. Without a world there is nothing to take
    // it out of, and the node is still destroyed.
    if (world != nullptr) {
        world->RemoveTransformedEntity(*construct);
    }
    GetNode().Destroy();
}

void SkeletonGameObject::OnDestroyed() {
    SkillEffectGameObject::OnDestroyed();
    ClipEvents.Clear();
    // The bar hangs under the interface root and not under this node, so it would stay on screen
    // if it were not removed here.
    if (Engine::Node* bar = TimerBar.Get()) {
        bar->SetActive(false);
        bar->Destroy();
    }
}

void SkeletonGameObject::PlaySound(SoundCategory category, const std::string& details) {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    Simulation::GameWorld* world = CurrentWorld();
    const Simulation::Hero* hero = world != nullptr ? world->Hero.get() : nullptr;
    // The gap to the hero sets both pan and loudness: 5 gives a pan of 0.25 and a volume of 0.75,
    // while 30 is held at a pan of 1 and the lowest volume, 0.25. With no hero the sound is
    // central and full.
    const float gap = hero != nullptr ? construct->TransformedDistanceTo(hero) : 0.0F;
    const float pan = std::clamp(gap / 20, -1.0F, 1.0F);
    const float volume = std::max(0.25F, 1 - std::fabs(pan));
    std::string title = construct->Name + "_" + details;
    // Footsteps are named after the place of the hero's quest instead of the skeleton. With no
    // quest the title is empty and nothing plays.
    if (category == SoundCategory::Walking) {
        const Simulation::Quest* quest = hero != nullptr ? hero->CurrentQuest.get() : nullptr;
        title = quest != nullptr ? std::string(EnumName(quest->Availability.QuestLocation)) : "";
    }
    if (!title.empty()) {
        SoundPlayer.Play(0, category, title, pan, volume);
    }
}

// ---- the archer ----

void SkeletonArcherGameObject::Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) {
    // A change out of Dead starts no attack, so the Die clip is not disturbed by a late state.
    if (e.OldState == CharacterState::Dead) {
        return;
    }
    if (e.NewState == CharacterState::Attacking) {
        ResetAllTriggers();
        SetTrigger("Attack");
        PlaySound(SoundCategory::Skill, "Attack_Start");
    }
}

void SkeletonArcherGameObject::AttackAnimationFinished() {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    // The target is whoever stands in front when the arrow leaves, not when the attack began. With
    // nobody alive there no arrow is made, but the battler still goes back to Idle below.
    const Simulation::Battler* target = construct->InFrontOpponent.Get();
    if (target != nullptr && target->Health > 0) {
        // The arrow goes beside the skeleton, not under it, so that it neither moves nor vanishes
        // with the archer's node.
        Engine::Node* parent = GetNode().Parent() != nullptr ? GetNode().Parent() : &GetNode();
        if (Engine::Node* node = Engine::Runtime::Instance().Instantiate(
                "Prefabs/SkillEffects/skeletonarcherarrow", *parent)) {
            if (auto* arrow = node->Get<SkeletonArcherArrowGameObject>()) {
                arrow->SetBattler(*construct);
            }
        }
    }
    // Only an attack still going on is ended; a battler that died or was hurt in the meantime
    // keeps its state.
    if (construct->State == CharacterState::Attacking) {
        construct->SetState(CharacterState::Idle);
    }
}

// Callers clear these before they set one, so a trigger left waiting from an earlier moment cannot
// play after the new one.
void SkeletonArcherGameObject::ResetAllTriggers() {
    ResetTrigger("Attack");
    ResetTrigger("Spawn");
    ResetTrigger("Die");
}

// ---- the warrior ----

void SkeletonWarriorGameObject::Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) {
    if (e.OldState == CharacterState::Dead) {
        return;
    }
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    if (e.NewState == CharacterState::Attacking) {
        // The blow is rolled as the swing starts and kept until the clip's event.
        // AttackAnimationFinished applies this same roll and picks its sound by it, so what is
        // heard agrees with what was dealt.
        PendingAttack = construct->GetAttackResult(construct->InFrontOpponent.Get(), false, 1.0, 1.0, 1.0);
        ResetAllTriggers();
        SetTrigger("Attack");
        PlaySound(SoundCategory::Skill, "Attack_Start");
    }
}

void SkeletonWarriorGameObject::AttackAnimationFinished() {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    construct->PerformAttack(PendingAttack);
    const bool hit = PendingAttack.AttackResult == Simulation::AttackResult::Hit ||
                     PendingAttack.AttackResult == Simulation::AttackResult::CriticalHit;
    PlaySound(SoundCategory::Skill, hit ? "Attack_Hit" : "Attack_Missed");
    if (construct->State == CharacterState::Attacking) {
        construct->SetState(CharacterState::Idle);
    }
}

void SkeletonWarriorGameObject::HurtAnimationFinished() {
    Simulation::Battler* construct = Battler.Get();
    if (construct == nullptr) {
        Die();
        return;
    }
    // A battler that has already gone on to another state, Dead among them, is not pulled back to
    // Idle.
    if (construct->State == CharacterState::Hurt) {
        construct->SetState(CharacterState::Idle);
    }
}

void SkeletonWarriorGameObject::ResetAllTriggers() {
    ResetTrigger("Attack");
    ResetTrigger("Spawn");
    ResetTrigger("Die");
    ResetTrigger("Hurt");
}

// ---- the arrow ----

float SkeletonArcherArrowGameObject::ArrowFlySpeed = 18;
float SkeletonArcherArrowGameObject::HitRange = 0.5F;

void SkeletonArcherArrowGameObject::SetBattler(Simulation::Battler& battler) {
    Battler = &battler;
    Enemy = battler.InFrontOpponent.Get();
    TransformedPosition = battler.TransformedPosition;
    // Old and new position start equal, so the first sweep in Step begins at the archer and not at
    // zero.
    OldTransformedPosition = TransformedPosition;
    const Simulation::Battler* target = Enemy.Get();
    // Set once for the whole flight: right when there is no target or it stands level or further
    // right, left otherwise. The light below needs it, so it comes first.
    SetDirection(target == nullptr || battler.TransformedPosition <= target->TransformedPosition ? 1 : -1);
    StartPosition = TransformedPosition;
    if (!LightFollowerPrefab.empty()) {
        LightFollower = CreateBattlerLight(GetNode(), LightFollowerPrefab, Direction);
    }
    UpdatePosition();
}

void SkeletonArcherArrowGameObject::UpdatePosition() {
    GetNode().LocalPosition.X = QuestToWorld(TransformedPosition);
    if (Engine::Node* light = LightFollower.Get()) {
        FollowEffectLight(*light, GetNode(), Direction);
    }
}

void SkeletonArcherArrowGameObject::OnFirstFrame() {
    if (Simulation::GameWorld* world = CurrentWorld()) {
        // An arrow in flight does not outlive a change of plane; it is hidden at once and then
        // destroyed.
        PlaneChanged = world->PlaneChanged.Connect([this](Simulation::GameWorld&) {
            GetNode().SetActive(false);
            GetNode().Destroy();
        });
    }
    UpdatePosition();
}

void SkeletonArcherArrowGameObject::OnFrame(const Engine::FrameTime& time) {
    Step(time.Delta);
}

void SkeletonArcherArrowGameObject::Step(float dt) {
    Simulation::Battler* archer = Battler.Get();
    Simulation::Battler* target = Enemy.Get();
    // A node can still be stepped while it waits to be destroyed. Without this test an arrow that
    // has struck could strike again.
    if (GetNode().IsDestroying()) {
        return;
    }
    // The range and the damage are read from the archer, so the arrow goes when either fighter is
    // gone.
    if (archer == nullptr || target == nullptr) {
        GetNode().Destroy();
        return;
    }
    TransformedPosition += ArrowFlySpeed * dt * static_cast<float>(Direction);
    if (std::fabs(TransformedPosition - StartPosition) > archer->AttackRange) {
        GetNode().Destroy();
        return;
    }
    if (Extensions::NearlyEqualOrLessThan(target->TransformedDistanceTo(TransformedPosition), HitRange,
                                          Extensions::RangeTolerance)) {
        Hit(*target);
        return;
    }
    const float oldPosition = OldTransformedPosition;
    const float newPosition = TransformedPosition;
    const float e = target->TransformedPosition;
    const float e0 = target->OldTransformedPosition;
    // At speed 18 a frame of 0.05 seconds carries the arrow 0.9, more than HitRange, so it could
    // jump over its target; this asks whether its path swept across. The second half of each line
    // is for a target walking towards it: arrow from 4.0 to 4.9, target from 4.5 to 3.9. There 4.0
    // <= 3.9 fails, but 4.0 <= 4.5 and 4.9 >= 3.9 hold, so it hits.
    const bool crossed =
        newPosition > oldPosition
            ? (oldPosition <= e && newPosition >= e) || (oldPosition <= e0 && newPosition >= e)
            : (oldPosition >= e && newPosition <= e) || (oldPosition >= e0 && newPosition <= e);
    if (crossed) {
        Hit(*target);
        return;
    }
    // Moved on only after the sweep test, which needs the position of the frame before.
    OldTransformedPosition = TransformedPosition;
    UpdatePosition();
}

void SkeletonArcherArrowGameObject::Hit(Simulation::Battler& target) {
    Simulation::Battler* archer = Battler.Get();
    // The damage is the archer's at the moment of impact, not at the shot. The hit is then also
    // reported to the hero under the SkeletonArcher skill.
    target.TakeDamage(archer, archer != nullptr ? archer->WeaponDamage : 0, false, false);
    if (Simulation::GameWorld* world = CurrentWorld(); world != nullptr && world->Hero != nullptr) {
        world->Hero->DoSkillHit(Simulation::SkillType::SkeletonArcher);
    }
    GetNode().Destroy();
}

void SkeletonArcherArrowGameObject::OnDestroyed() {
    PlaneChanged.Disconnect();
    // The light is released along with the arrow, as destroying the arrow's node alone need not
    // take it away.
    RemoveBattlerLight(LightFollower);
    BaseCombatGameObject::OnDestroyed();
}

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
