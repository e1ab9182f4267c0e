/*
 * Ties template paths to builders, functions that furnish a node with its picture, animator and
 * view. Projectile, Marker and OneShot return builders for the common shapes, and lambdas serve
 * the rest. A builder runs when its template is instantiated, long after registration has
 * returned, so it captures names and numbers by value. Views find templates by path, so a path
 * changed here must change wherever it is asked for.
 */
#include "combat_view/effects/EffectTemplates.h"

#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/effects/PickUpObjectGameObject.h"
#include "combat_view/effects/SkillEffectViews.h"
#include "combat_view/effects/TreasureChestGameObject.h"
#include "combat_view/effects/VisualEffectGameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using namespace SkillEffects;

constexpr const char* Pictures = "Images/effects/";
// Where the fighters' bodies are, above the ground line at -2.8.
constexpr float BodyHeight = -1.9F;
// The skeleton and arrow templates repeat this height and BodyHeight as plain numbers, so a change
// here has to be made there too.
constexpr float GroundLine = -2.8F;
constexpr int EffectOrder = 300;

std::string Lower(std::string_view name) {
    std::string lower(name);
    // Each byte passes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Loads "beam" from "Images/effects/beam". Only Y is set on the node; X is left to the view that
// moves it.
Engine::SpriteRenderer& Sprite(Engine::Node& node, std::string_view picture, int order, float y) {
    auto& sprite = node.Add<Engine::SpriteRenderer>();
    sprite.Image = Engine::Assets::Instance().LoadSprite(std::string(Pictures) + std::string(picture));
    sprite.SortingOrder = order;
    node.LocalPosition.Y = y;
    return sprite;
}

void Animate(Engine::Node& node, std::string_view controller) {
    node.Add<Engine::Animator>().LoadController(controller);
}

using Builder = std::function<void(Engine::Node&)>;

void Add(const std::string& path, Builder builder) {
    Engine::Runtime::Instance().RegisterTemplate(path, std::move(builder));
}

// A projectile that flies at body height and ends in a burst, or with none.
Builder Projectile(std::string picture, bool explodes) {
    // The name is moved into the builder, which may run many times and long after the argument is
    // gone.
    return [picture = std::move(picture), explodes](Engine::Node& node) {
        Sprite(node, picture, EffectOrder, BodyHeight);
        node.Add<RangedAttackGameObject>().ExplosionName = explodes ? "explosion" : "";
    };
}

// A sprite that stays where the effect is.
Builder Marker(std::string picture, float y, bool turnsWithHero = false) {
    return [picture = std::move(picture), y, turnsWithHero](Engine::Node& node) {
        Sprite(node, picture, EffectOrder, y);
        node.Add<SkillEffectGameObject>().DirectionChangesWithHero = turnsWithHero;
    };
}

// Drawn at 320, over the projectiles and markers at 300, so a burst covers what it ends. The
// offset goes to the effect and not to the node, and no picture is set because the controller
// brings the frames.
Builder OneShot(std::string controller, float x, float y, bool relative) {
    return [controller = std::move(controller), x, y, relative](Engine::Node& node) {
        node.Add<Engine::SpriteRenderer>().SortingOrder = EffectOrder + 20;
        Animate(node, controller);
        auto& effect = node.Add<VisualEffectGameObject>();
        effect.X = x;
        effect.Y = y;
        effect.IsRelative = relative;
    };
}

void RegisterSkillEffects() {
    const std::string folder = "Prefabs/SkillEffects/";
    // Built by hand and not with Sprite, as the trap's picture comes from its controller; the
    // height therefore has to be set here as well.
    Add(folder + "mousetrap", [](Engine::Node& node) {
        node.Add<Engine::SpriteRenderer>().SortingOrder = EffectOrder;
        node.LocalPosition.Y = GroundLine;
        Animate(node, "Animations/effects/mousetrap");
        node.Add<MouseTrapGameObject>();
    });
    Add(folder + "magicbolt", Projectile("magicbolt", true));
    Add(folder + "fire", Projectile("fire", true));
    Add(folder + "doubleimage", Marker("doubleimage", -2.0F, true));
    Add(folder + "curse", Marker("curse", -0.6F));
    Add(folder + "soulleech", Marker("soulleech", -1.2F));
    Add(folder + "parry", Marker("parry", BodyHeight, true));
    Add(folder + "magicbeam", [](Engine::Node& node) {
        Sprite(node, "beam", EffectOrder, BodyHeight);
        auto& beam = node.Add<MagicBeamGameObject>();
        beam.DirectionChangesWithHero = true;
        beam.ScaleX = 1.8F;
        beam.ScaleY = 1;
    });
    Add(folder + "starshower", [](Engine::Node& node) {
        Sprite(node, "star", EffectOrder, 0.8F);
        node.Add<StarShowerGameObject>();
    });
    Add(folder + "plague", [](Engine::Node& node) {
        // The starting height is taken from the view's own constant, so the two cannot drift
        // apart.
        Sprite(node, "plague", EffectOrder, PlagueGameObject::InAirY);
        node.Add<PlagueGameObject>();
    });
    Add(folder + "plunder", [](Engine::Node& node) {
        Sprite(node, "plunder", EffectOrder, -2.2F);
        auto& plunder = node.Add<PlunderGameObject>();
        // The last part of the path "Prefabs/UI/PlunderText", registered further down.
        plunder.TextObjectPrefab = "PlunderText";
        plunder.ExplosionLightTime = 0.4F;
    });
    Add(folder + "poisonattack", Marker("poisonglob", -0.9F));
    // The enemy bombs name this template by its full path in BullsEyePrefab.
    Add(folder + "bullseye", Marker("bullseye", GroundLine));
}

} // namespace

// Makes one template for each ranged kind the StatsManager holds at this moment, so the kinds must
// be loaded first, and kinds added later need another call. A bomber named "Crow" gets
// "Prefabs/SkillEffects/rangedbomber_crow". Lower keeps spaces, so a name of two words has one in
// its path.
void RegisterEnemyProjectileTemplates() {
    const std::string folder = "Prefabs/SkillEffects/";
    // Each ranged kind of enemy throws its own projectile; until each has its own picture they share
    // one a kind of ability.
    for (const auto& kind : Managers::StatsManager::Instance().EnemyAvailabilities) {
        const std::string name = Lower(kind.Name);
        switch (kind.Ability) {
        // These two share a picture but not a path, which starts with the ability's own name in
        // lower case.
        case Simulation::EnemySkill::RangedAttack:
        case Simulation::EnemySkill::PreciseAttackRanged:
            Add(folder + Lower(EnumName(kind.Ability)) + "_" + name, Projectile("projectile", false));
            break;
        case Simulation::EnemySkill::PoisonAttackRanged:
            Add(folder + "poisonattackranged_" + name, Projectile("poisonglob", false));
            break;
        case Simulation::EnemySkill::RangedBomber:
            Add(folder + "rangedbomber_" + name, [](Engine::Node& node) {
                Sprite(node, "bomb", EffectOrder, BodyHeight);
                auto& bomb = node.Add<EnemyBombGameObject>();
                bomb.ExplosionName = "explosion";
                bomb.BullsEyePrefab = "Prefabs/SkillEffects/bullseye";
            });
            break;
        // Kinds with other abilities throw nothing and get no template.
        default:
            break;
        }
    }
}

namespace {

void RegisterVisualEffects() {
    const std::string folder = "Prefabs/VisualEffects/";
    Add(folder + "explosion", OneShot("Animations/effects/burst", 0, 0, true));
    Add(folder + "enemy/revive", OneShot("Animations/effects/glow", 0, 1, true));
    Add(folder + "enemy/tankmode", OneShot("Animations/effects/glow", 0, 0.8F, true));
    Add(folder + "damage/consume", OneShot("Animations/effects/smoke", 0, 0.4F, true));
    // The smoke that a skeleton's view plays as it is raised.
    Add(folder + "rat/skeletons", OneShot("Animations/effects/smoke", 0, 0.2F, true));
}

void RegisterObjects() {
    Add("Prefabs/Combat/TreasureChest", [](Engine::Node& node) {
        // Neither picture nor controller is set here; that is left to the chest's view.
        node.Add<Engine::SpriteRenderer>().SortingOrder = 120;
        node.Add<Engine::Animator>();
        node.Add<TreasureChestGameObject>();
    });
    // One template serves both the standing item and the copy the hero carries off; each part
    // stays idle until it is given its item or its rodent.
    for (const char* key : {"Altar", "Cheese", "Marble", "Arrowhead", "Scroll", "Broach"}) {
        // The key serves as the end of the path and as the picture's name. It is captured as a
        // bare pointer, which holds because string literals live as long as the program.
        Add(std::string(QuestObjectiveItemSpawnerGameObject::TemplateFolder) + key,
            [key](Engine::Node& node) {
                Sprite(node, key, 120, GroundLine);
                node.Add<QuestObjectiveItemGameObject>();
                node.Add<PickUpObjectGameObject>();
            });
    }
    static constexpr std::pair<const char*, int> Materials[] = {
        {"Acorn", 6}, {"Twig", 7}, {"Bottle", 0}, {"Cigarette", 4}, {"Can", 3}, {"PlasticBag", 1}};
    // The number is the picture's frame in the shared sheet: an acorn is frame 6, a bottle frame
    // 0.
    for (const auto& [name, frame] : Materials) {
        Add(std::string("Prefabs/Combat/ObjectPickUpPrefab") + name, [frame](Engine::Node& node) {
            auto& sprite = node.Add<Engine::SpriteRenderer>();
            // If the sheet cannot be loaded the object is still made and can be picked up, only
            // without a picture.
            if (const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/misc_items")) {
                sprite.Image = sheet->Frame(static_cast<std::size_t>(frame));
            }
            node.LocalScale = {0.5F, 0.5F};
            node.Add<PickUpObjectGameObject>();
        });
    }
    Add("Prefabs/Combat/ObjectPickUpPrefabOrb", [](Engine::Node& node) {
        Sprite(node, "orb", 250, 0);
        node.Add<PickUpObjectGameObject>();
    });
    Add("Prefabs/Combat/ObjectPickUpPrefabSymbol", [](Engine::Node& node) {
        Sprite(node, "rune", 250, 0);
        node.Add<PickUpObjectGameObject>();
    });
    const char* gems[] = {"Red", "Green", "Yellow", "Blue"};
    for (int i = 0; i < 4; ++i) {
        Add(std::string("Prefabs/Combat/ObjectPickUpPrefabGem_") + gems[i], [i](Engine::Node& node) {
            auto& sprite = node.Add<Engine::SpriteRenderer>();
            if (const auto sheet =
                    Engine::Assets::Instance().LoadSheet("Images/Objects/test_tubes_animated")) {
                // Each colour's frames start six after the last: Red 0, Green 6, Yellow 12, Blue
                // 18. The order of the names above therefore decides which picture each gem gets.
                sprite.Image = sheet->Frame(static_cast<std::size_t>(6 * i));
            }
            node.LocalScale = {0.5F, 0.5F};
            node.Add<PickUpObjectGameObject>();
        });
    }
}

void RegisterInterfaceTemplates() {
    Add("Prefabs/UI/PlunderText", [](Engine::Node& node) {
        Theme::Place(node, {.Size = {160, 100}});
        auto& holder = node.Add<PlunderTextGameObject>();
        auto& text = node.Add<Engine::Text>();
        text.FontName = Theme::Fonts::Heading;
        text.FontSize = 72;
        text.Align = Engine::TextAlign::Centre;
        text.VerticalAlign = Engine::TextVerticalAlign::Middle;
        text.OutlineWidth = 5;
        // Markup is off, so the text is shown as it is written.
        text.Markup = false;
        // A plain pointer to a neighbour on the same node, so it should not be kept beyond the
        // node's life.
        holder.Text = &text;
    });
    RegisterFloatingTextTemplates();
}

} // namespace

// Registers everything in one go. The enemy projectiles are the one part that depends on loaded
// data, which is why they also have a public function of their own.
void RegisterEffectTemplates() {
    RegisterSkillEffects();
    RegisterEnemyProjectileTemplates();
    RegisterVisualEffects();
    RegisterObjects();
    RegisterInterfaceTemplates();
}

} // namespace Brindlemoor::GameObjects::CombatScene
