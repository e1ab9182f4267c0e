#pragma once
// The combat auto-player: plays a quest for the player, through the player's own means only (the
// hero's walking state and direction, a change of maze plane, the attack control and the skill
// buttons). The fight's driver calls its tick first in every frame, also while the world is paused.
//
// Each tick it finds the closest enemy (keeping the current one unless another is clearly nearer),
// spends a level point, presses on past the quest victory panel, walks (towards the nearest
// remaining quest target along a path solved through the maze, or by the rodent's own rules near an
// enemy), uses a skill and attacks. It crafts when crafting materials are picked up and chooses the
// ancient relics when the equipment changes. Every action needs its auto-player option.

#include "autoplay/AutoPlayerGameObject.h"
#include "combat_view/hud/MazeOverlayGameObject.h"
#include "simulation/mazes/EntityRef.h"
#include "simulation/mazes/MazeCoordinate.h"
#include "support/Events.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Brindlemoor::Simulation {
class Enemy;
class EquippableItem;
class GameWorld;
class Hero;
class Maze;
class MazeEntity;
class Quest;
struct ItemSelectStrategy;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {
class HeroAttackGameObject;
class SkillButtonGameObject;
} // namespace Brindlemoor::GameObjects::CombatScene

namespace Brindlemoor::GameObjects::AutoPlayers {

class CombatAutoPlayerGameObject : public AutoPlayerGameObject, public CombatScene::IMazeAutoPlayer {
public:
    // Set in the scene: the victory panel (only whether it is active is read), the attack control and
    // the six skill buttons, index i the i-th skill of the hero's rodent type.
    Engine::Handle<Engine::Node> QuestVictoryPanel;
    Engine::Handle<CombatScene::HeroAttackGameObject> HeroAttackGameObject;
    std::array<Engine::Handle<CombatScene::SkillButtonGameObject>, 6> SkillButtons;

    // Bound when enabled.
    std::shared_ptr<Simulation::GameWorld> GameWorld;
    Simulation::Hero* Hero = nullptr;
    std::shared_ptr<Simulation::Quest> Quest;
    Simulation::Maze* Maze = nullptr;

    // The cells to walk, from the hero's cell to the target's; none while the target is on the hero's lane.
    std::optional<std::vector<Simulation::MazeCoordinate>> CurrentPath;
    // The maze solver's grids over the maze's thick cells, indexed [x][y].
    std::vector<std::vector<bool>> WasHere;
    std::vector<std::vector<bool>> CorrectPath;
    // Quest targets not yet reached, in the order they joined; and those found dead.
    std::vector<std::shared_ptr<Simulation::MazeEntity>> RemainingTargets;
    std::vector<std::shared_ptr<Simulation::MazeEntity>> CompletedTargets;
    // The entity walked to: a quest target or a cell picked on the maze map.
    std::shared_ptr<Simulation::MazeEntity> Target;
    Simulation::EntityRef<Simulation::Enemy> ClosestEnemy;
    float DistanceToClosestEnemy = 0;
    bool IsHeroSurrounded = false;

    // One tick; dt is the driver's scaled frame time.
    void OrderedUpdate(float dt);
    void MazePlaneChanged();
    void DoUpdate() override {}

    // The maze map's means.
    void SetPlayerMazePath(int destinationCellX, int destinationCellY) override;
    [[nodiscard]] bool IsAutoMoveMazeOn() const override;
    [[nodiscard]] std::optional<std::pair<int, int>> PathGoal() const override;
    [[nodiscard]] Simulation::MazeEntity* CurrentTarget() const override { return Target.get(); }

    // Decisions that are not walking.
    void DealWithPowerUp();
    void DealWithQuestRewards();
    void DealWithOverlays();
    void DoSkills();
    void DoCraftItems();
    void ManageAncientRelics();
    [[nodiscard]] const Simulation::ItemSelectStrategy*
    GetStrategyForItem(const Simulation::EquippableItem& item) const;

    // Turns to the closest enemy and presses skill button `index`.
    void DoSkill(int index);
    void FaceEnemyImmediately();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void FindClosestEnemy();
    [[nodiscard]] bool CheckSurrounded() const;
    void BuildTargets();
    void AddTarget(std::shared_ptr<Simulation::MazeEntity> target);
    void DoMoveMaze();
    void ChooseTarget();
    void ChooseMazePath();
    bool SolvePath(Simulation::MazeCoordinate start, Simulation::MazeCoordinate& end);
    bool MazeSolveRecursive(int x, int y, int endX, int endY);
    void ClearGrids();
    [[nodiscard]] std::vector<Simulation::MazeCoordinate> ExtractPath(Simulation::MazeCoordinate start,
                                                                      Simulation::MazeCoordinate end) const;
    bool CrossingStep(Simulation::MazeCoordinate& end);
    void WalkTowardsCellMiddle(int cell, float position);
    void DoHeroSpecificMovement();
    void MoveRelativeToClosestEnemy(bool moveTowards);
    [[nodiscard]] bool ShouldMoveAwayFromEnemy() const;
    void DoAutoAttack();
    void PressSkillButton(int index);

    void DoMouseSkills();
    void DoCapybaraSkills();
    void DoPorcupineSkills();
    void DoBeaverSkills();
    void DoRatSkills();
    void DoWeaselSkills();
    [[nodiscard]] bool IsReady(Simulation::SkillType skill) const;
    [[nodiscard]] bool IsRunning(Simulation::SkillType skill) const;
    [[nodiscard]] bool IsLive(Simulation::SkillType skill) const;
    [[nodiscard]] bool CanUse(Simulation::SkillType skill) const;

    void Bind();
    void Unbind();
    Connections Subscriptions;
    bool Crafting = false;
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
