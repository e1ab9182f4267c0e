/*
 * Moves the sprite of a picked-up item in step with the hero's clip by looking up a fixed offset
 * for each marked frame. SetRodentAndItem binds it: it chooses the table and the row, records
 * where the node stands as the base and starts listening to the hero. DoFrame then puts the node
 * at base plus offset, and Finished removes it. The connection to the hero is held only while the
 * sprite is bound and enabled.
 */
#include "combat_view/effects/PickUpObjectGameObject.h"

#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// Null when there is no world; DoFrame and Listen both check for that.
Simulation::Hero* CurrentHero() {
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world ? world->Hero.get() : nullptr;
}

} // namespace

// clang-format off
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::MouseFrames{{
    {{{0.9F, -0.5F}, {0.9F, -0.5F}, {1.05F, 0.2F}, {1.05F, -0.1F}, {1.05F, 0.2F}, {1.05F, -0.1F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.75F, 0.3F}, {0.75F, 0}, {0.75F, 0.3F}, {0.785F, 0}}},
    {{{0.8F, -0.3F}, {0.8F, -0.3F}, {0.85F, 0.3F}, {0.85F, 0}, {0.85F, 0.3F}, {0.85F, 0}}},
    {{{0.7F, -0.6F}, {0.7F, -0.6F}, {0.75F, 0}, {0.75F, -0.3F}, {0.75F, 0}, {0.785F, -0.3F}}},
    {{{0.8F, -0.3F}, {0.8F, -0.3F}, {0.85F, 0.3F}, {0.85F, 0}, {0.85F, 0.3F}, {0.85F, 0}}},
    {{{0.8F, -0.3F}, {0.8F, -0.3F}, {0.85F, 0.3F}, {0.85F, 0}, {0.85F, 0.3F}, {0.85F, 0}}},
    {{{0.8F, -0.3F}, {0.8F, -0.3F}, {0.85F, 0.3F}, {0.85F, 0}, {0.85F, 0.3F}, {0.85F, 0}}},
    {{{0.8F, -0.5F}, {0.8F, -0.5F}, {0.85F, 0.1F}, {0.85F, -0.2F}, {0.85F, 0.1F}, {0.85F, -0.2F}}},
}};

// Each row is highest at frame 3 and then sinks. Rows 3 and 7 lie 0.2 lower than the others
// throughout.
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::CapybaraFrames{{
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.4F}, {0.8F, 0.1F}, {0.8F, -0.2F}}},
    {{{0.5F, -0.3F}, {0.5F, -0.3F}, {0.6F, 0.2F}, {0.6F, 0.4F}, {0.6F, 0.1F}, {0.6F, -0.2F}}},
    {{{0.6F, -0.3F}, {0.6F, -0.3F}, {0.7F, 0.2F}, {0.7F, 0.4F}, {0.7F, 0.1F}, {0.7F, -0.2F}}},
    {{{0.6F, -0.5F}, {0.6F, -0.5F}, {0.7F, 0}, {0.7F, 0.2F}, {0.7F, -0.1F}, {0.8F, -0.4F}}},
    {{{0.6F, -0.3F}, {0.6F, -0.3F}, {0.7F, 0.2F}, {0.7F, 0.4F}, {0.7F, 0.1F}, {0.7F, -0.2F}}},
    {{{0.6F, -0.3F}, {0.6F, -0.3F}, {0.7F, 0.2F}, {0.7F, 0.4F}, {0.7F, 0.1F}, {0.7F, -0.2F}}},
    {{{0.6F, -0.3F}, {0.6F, -0.3F}, {0.7F, 0.2F}, {0.7F, 0.4F}, {0.7F, 0.1F}, {0.7F, -0.2F}}},
    {{{0.6F, -0.5F}, {0.6F, -0.5F}, {0.7F, 0}, {0.7F, 0.2F}, {0.7F, -0.1F}, {0.7F, -0.4F}}},
}};

// The item switches between two places: frames 2 and 4 lift it behind the base, where x is
// negative, and frames 3 and 5 bring it back to where it began.
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::PorcupineFrames{{
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.5F, -0.3F}, {0.5F, -0.3F}, {-0.6F, 0.8F}, {0.5F, -0.3F}, {-0.6F, 0.8F}, {0.5F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.5F, -0.7F}, {0.5F, -0.7F}, {-0.6F, 0.6F}, {0.5F, -0.7F}, {-0.6F, 0.6F}, {0.5F, -0.7F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}, {-0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.5F}, {0.7F, -0.5F}, {-0.4F, 0.6F}, {0.7F, -0.5F}, {-0.4F, 0.6F}, {0.7F, -0.5F}}},
}};

// From frame 2 on the height stays the same within a row and only x swings, by 0.1 to and fro.
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::BeaverFrames{{
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.55F, 0.9F}, {0.45F, 0.9F}, {0.55F, 0.9F}, {0.45F, 0.9F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.8F}, {0.3F, 0.8F}, {0.4F, 0.8F}, {0.3F, 0.8F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.3F, 0.9F}}},
    {{{0.7F, -0.6F}, {0.7F, -0.6F}, {0.4F, 0.7F}, {0.3F, 0.7F}, {0.4F, 0.7F}, {0.3F, 0.7F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.3F, 0.9F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.3F, 0.9F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.3F, 0.9F}}},
    {{{0.7F, -0.5F}, {0.7F, -0.5F}, {0.4F, 0.7F}, {0.3F, 0.7F}, {0.4F, 0.7F}, {0.3F, 0.7F}}},
}};

// Equal to BeaverFrames up to frame 4; frame 5 returns the item to its frame 0 place instead of
// holding it up.
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::RatFrames{{
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.55F, 0.9F}, {0.45F, 0.9F}, {0.55F, 0.9F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.8F}, {0.3F, 0.8F}, {0.4F, 0.8F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.6F}, {0.7F, -0.6F}, {0.4F, 0.7F}, {0.3F, 0.7F}, {0.4F, 0.7F}, {0.7F, -0.6F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.4F, 0.9F}, {0.3F, 0.9F}, {0.4F, 0.9F}, {0.7F, -0.3F}}},
    {{{0.7F, -0.5F}, {0.7F, -0.5F}, {0.4F, 0.7F}, {0.3F, 0.7F}, {0.4F, 0.7F}, {0.7F, -0.5F}}},
}};

// Frame 4 draws the item in by 0.45, and frame 5 sends it far ahead and up, to 2 by 2 (1.8 high in
// the last row).
const PickUpObjectGameObject::FrameTable PickUpObjectGameObject::WeaselFrames{{
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.2F}, {0.35F, 0}, {2, 2}}},
    {{{0.5F, -0.3F}, {0.5F, -0.3F}, {0.6F, 0.2F}, {0.6F, 0.2F}, {0.15F, 0}, {2, 2}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.2F}, {0.35F, 0}, {2, 2}}},
    {{{0.4F, -0.6F}, {0.4F, -0.6F}, {0.5F, -0.1F}, {0.5F, -0.1F}, {0.05F, -0.3F}, {2, 2}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.2F}, {0.35F, 0}, {2, 2}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.2F}, {0.35F, 0}, {2, 2}}},
    {{{0.7F, -0.3F}, {0.7F, -0.3F}, {0.8F, 0.2F}, {0.8F, 0.2F}, {0.35F, 0}, {2, 2}}},
    {{{0.7F, -0.5F}, {0.7F, -0.5F}, {0.8F, 0}, {0.8F, 0}, {0.35F, -0.2F}, {2, 1.8F}}},
}};
// clang-format on

const EnumArray<Simulation::RodentType, const PickUpObjectGameObject::FrameTable*>
    PickUpObjectGameObject::AnimationFrames{&MouseFrames,  &CapybaraFrames, &PorcupineFrames,
                                            &BeaverFrames, &RatFrames,      &WeaselFrames};

void PickUpObjectGameObject::SetRodentAndItem(Simulation::RodentType rodentType, int itemIndex) {
    RodentType = rodentType;
    ItemIndex = itemIndex;
    // The node must already be in place: its position at this moment is the base for every later
    // frame. Binding again after a DoFrame would take the shifted place as the base.
    BasePosition = GetNode().LocalPosition;
    Bound = true;
    // If the object was enabled before it was bound, the Listen in OnEnabled did nothing, so it is
    // repeated here. If it is bound while disabled, OnEnabled makes the connection later.
    Listen();
}

void PickUpObjectGameObject::DoFrame(int frame) {
    // Binding accepts any item index; one outside 0 to 7 simply makes every frame do nothing.
    if (!Bound || frame < 0 || frame >= Frames || ItemIndex < 0 || ItemIndex >= ItemKinds) {
        return;
    }
    const Engine::Vec2 offset =
        (*AnimationFrames[RodentType])[static_cast<std::size_t>(ItemIndex)][static_cast<std::size_t>(frame)];
    Simulation::Hero* hero = CurrentHero();
    // Only x is mirrored, and the hero's direction is read anew at each frame. For a mouse with
    // item 0 at frame 2 and a base of (3, 1), the sprite goes to (4.05, 1.2) facing right and to
    // (1.95, 1.2) facing left. No hero, or a direction of 0, counts as right.
    const float direction = hero != nullptr && hero->WalkingDirection < 0 ? -1.0F : 1.0F;
    // Counted from the base and not from the last place, so offsets never add up and a frame may
    // be repeated or skipped.
    GetNode().LocalPosition = {BasePosition.X + offset.X * direction, BasePosition.Y + offset.Y};
}

void PickUpObjectGameObject::Finished() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void PickUpObjectGameObject::Listen() {
    Simulation::Hero* hero = CurrentHero();
    if (!Bound || hero == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // The handler captures this, so the connection must not outlive the object; OnDisabled and
    // OnDestroyed drop it.
    HeroState = hero->StateChanged.Connect(
        [this](Simulation::MazeEntity&, const Simulation::CharacterStateEventArgs& args) {
            if (args.NewState == Simulation::CharacterState::CompletedQuest ||
                args.NewState == Simulation::CharacterState::Dead) {
                // Death or a completed quest puts the item back at its first offset. The sprite
                // stays alive; removing it is left to Finished.
                DoFrame(0);
            }
        });
}

void PickUpObjectGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // Connects to whichever hero is current now, which need not be the one followed before the
    // sprite was disabled.
    Listen();
}

void PickUpObjectGameObject::OnDisabled() {
    HeroState.Disconnect();
}

void PickUpObjectGameObject::OnDestroyed() {
    HeroState.Disconnect();
}

} // namespace Brindlemoor::GameObjects::CombatScene
