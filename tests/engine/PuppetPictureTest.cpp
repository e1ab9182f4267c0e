/*
 * Plays baked puppets through their animator states, saves pictures of them and judges the
 * pictures by counting pixels. Tests set triggers or flags, advance the game with Play, then call
 * Picture, which draws to a PNG and loads it back. InkIn tells whether a figure stands in a range
 * of columns, and Difference how much two pictures vary. The limits are loose bounds on pixel
 * counts, not comparisons with stored images, and several pictures are saved without being
 * measured.
 */
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

using Testing::HarnessTest;

constexpr const char* Hero = "Animations/Heroes/Mouse/hero_mouse";
constexpr const char* Fox = "Animations/Enemies/fox/enemy_fox";
// Every hero, named by its rodent type: "Animations/Heroes/NAME/hero_name".
constexpr std::array<const char*, 6> Heroes = {"Mouse", "Capybara", "Porcupine", "Beaver", "Rat", "Weasel"};

// The baked mouse and fox, facing each other where the fight puts them (feet at y -2.8).
class PuppetPictureTest : public HarnessTest {
protected:
    // The harness is set up first, since the scene is registered and loaded on top of it.
    // LoadSceneNow runs the builder before it returns, so both node pointers are set when a test
    // starts.
    void SetUp() override {
        HarnessTest::SetUp();
        Runtime::Instance().RegisterScene("Stage", [this](Scene& scene) {
            scene.Root().AddChild("Camera").Add<Camera>().Background = Color::FromHex("#f3e2c6");
            MouseNode = &scene.Root().AddChild("Mouse");
            MouseNode->LocalPosition = {-2.5F, -2.8F};
            MouseNode->Add<Puppet>().SortingOrder = 200;
            MouseNode->Add<Animator>().LoadController(Hero);
            FoxNode = &scene.Root().AddChild("Fox");
            FoxNode->LocalPosition = {2.5F, -2.8F};
            FoxNode->Add<Puppet>().SortingOrder = 160;
            FoxNode->Add<Animator>().LoadController(Fox);
        });
        Runtime::Instance().LoadSceneNow("Stage");
        Folder = std::filesystem::current_path() / "pictures";
        std::filesystem::create_directories(Folder);
    }
    Animator& MouseAnimator() { return *MouseNode->Get<Animator>(); }
    Animator& FoxAnimator() { return *FoxNode->Get<Animator>(); }
    // Plays both for `seconds` in frames of 1/60 s.
    void Play(float seconds) { Game().Step(static_cast<int>(std::lround(seconds * 60))); }
    // Uses a non-fatal check because GoogleTest's fatal ones need a function that returns void. A
    // repeated name would overwrite the earlier file.
    std::shared_ptr<Texture> Picture(const std::string& name) {
        const auto file = Folder / (name + ".png");
        EXPECT_TRUE(Game().DrawPng(file));
        return Texture::Load(file);
    }
    // How many pixels of a window column range differ from the background.
    static int InkIn(const Texture& picture, int fromX, int toX) {
        const Color paper = Color::FromHex("#f3e2c6");
        int ink = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                const Color c = picture.GetPixel(x, y);
                if (std::abs(c.R - paper.R) + std::abs(c.G - paper.G) + std::abs(c.B - paper.B) > 0.1F) {
                    ++ink;
                }
            }
        }
        return ink;
    }
    // Both pictures must have the same size, because a's width and height index both. The
    // threshold is the one InkIn uses, so faint changes of shade are ignored.
    static int Difference(const Texture& a, const Texture& b) {
        int differing = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                if (std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) > 0.1F) {
                    ++differing;
                }
            }
        }
        return differing;
    }

    // The nodes belong to the Stage scene, so these pointers are for tests that stay in it; the
    // cast test loads another scene and keeps its own list.
    Node* MouseNode = nullptr;
    Node* FoxNode = nullptr;
    std::filesystem::path Folder;
};

TEST_F(PuppetPictureTest, TheMouseAndTheFoxStandBreatheStrikeAndFall) {
    ASSERT_NE(MouseAnimator().GetController(), nullptr);
    ASSERT_NE(FoxAnimator().GetController(), nullptr);
    FoxNode->LocalScale = {1, 1}; // enemy art faces left at a positive scale
    Play(0.2F);
    const auto rest = Picture("puppets_idle");
    // Each stands on its own side of the centre (480 of 960 pixels).
    EXPECT_GT(InkIn(*rest, 270, 420), 3000);
    // At the 54 pixels per unit used in the cast test, the mouse at -2.5 is centred on column 345
    // and the fox at 2.5 on column 615, each inside its own range.
    EXPECT_GT(InkIn(*rest, 540, 760), 3000);
    Play(1.0F);
    const auto breath = Picture("puppets_idle_breath");
    EXPECT_GT(Difference(*rest, *breath), 50); // idle is never still
    // The upper limit keeps breathing a small motion: a figure that jumped or changed its pose
    // outright would exceed it.
    EXPECT_LT(Difference(*rest, *breath), 12000);

    MouseAnimator().SetTrigger("Attack");
    FoxAnimator().SetTrigger("Attack");
    Play(0.2F);
    const auto windUp = Picture("puppets_attack_anticipation");
    Play(0.1F);
    const auto strike = Picture("puppets_attack_strike");
    EXPECT_GT(Difference(*windUp, *strike), 2000); // a fast strike moves a lot in 0.1 s

    // Both flags are switched together, walking on and idle off. The attack began 0.3 s earlier,
    // so by the state check 0.9 s have passed and it must have given way to Walk.
    MouseAnimator().SetBool("IsWalking", true);
    MouseAnimator().SetBool("IsIdle", false);
    FoxAnimator().SetBool("IsWalking", true);
    FoxAnimator().SetBool("IsIdle", false);
    Play(0.6F);
    EXPECT_EQ(MouseAnimator().StateName(), "Walk");
    EXPECT_EQ(FoxAnimator().StateName(), "Walk");
    Picture("puppets_walk");
    Play(0.15F);
    Picture("puppets_walk_passing");

    MouseAnimator().SetTrigger("Hurt");
    FoxAnimator().SetTrigger("Hurt");
    Play(0.1F);
    Picture("puppets_hurt");

    FoxAnimator().SetTrigger("Dying");
    // The 90 frames make 1.5 s. The mouse gets its trigger anew in each of them and must still end
    // in Die, while the fox gets its own only once.
    for (int frame = 0; frame < 90; ++frame) {
        MouseAnimator().SetTrigger("Die"); // as the hero view does while dead
        Game().Step();
    }
    const auto fallen = Picture("puppets_fallen");
    EXPECT_EQ(MouseAnimator().StateName(), "Die");
    // The mouse gets no more triggers from here on. Since Difference covers the whole picture,
    // both figures have to hold still for the comparison below to pass.
    FoxAnimator().SetBool("IsDead", true);
    Play(0.2F);
    EXPECT_EQ(FoxAnimator().StateName(), "Dead");
    const auto corpse = Picture("puppets_corpse");
    // The corpse is the last pose of the fall, held.
    EXPECT_LT(Difference(*fallen, *corpse), 300);
}

// The whole cast in a row, left to right, for a contact sheet of each clip; each skill pictured
// mid-motion, where its anticipation or strike shows.
TEST_F(PuppetPictureTest, EveryHeroPlaysEachOfItsClips) {
    std::vector<Node*> cast;
    Runtime::Instance().RegisterScene("Cast", [&cast](Scene& scene) {
        scene.Root().AddChild("Camera").Add<Camera>().Background = Color::FromHex("#f3e2c6");
        for (std::size_t i = 0; i < Heroes.size(); ++i) {
            Node& hero = scene.Root().AddChild(Heroes[i]);
            // Spreads the six heroes from -7.4 to -7.4 + 2.95 * 5 = 7.35, so that all fit side by
            // side in one picture.
            hero.LocalPosition = {-7.4F + 2.95F * static_cast<float>(i), -2.8F};
            hero.Add<Puppet>().SortingOrder = 200;
            std::string name = Heroes[i];
            std::string lower = name;
            for (char& c : lower) {
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values other than EOF.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            hero.Add<Animator>().LoadController("Animations/Heroes/" + name + "/hero_" + lower);
            cast.push_back(&hero);
        }
    });
    Runtime::Instance().LoadSceneNow("Cast");
    // Fatal, because cast is indexed in step with Heroes and holds further down.
    ASSERT_EQ(cast.size(), Heroes.size());
    for (Node* hero : cast) {
        ASSERT_NE(hero->Get<Animator>()->GetController(), nullptr) << hero->Name();
    }
    Play(0.3F);
    const auto rest = Picture("cast_idle");
    for (std::size_t i = 0; i < cast.size(); ++i) {
        // Takes a strip two units (108 pixels) wide, centred on the hero. For i = 0 it starts at
        // 480 - 8.4 * 54 = 26, for i = 5 at 480 + 6.35 * 54 = 822, and so ends inside the 960
        // pixels.
        const int left = static_cast<int>(480 + (-7.4F + 2.95F * static_cast<float>(i) - 1.0F) * 54);
        EXPECT_GT(InkIn(*rest, left, left + 108), 2000) << Heroes[i];
    }
    const auto each = [&cast](const char* trigger) {
        for (Node* hero : cast) {
            hero->Get<Animator>()->SetTrigger(trigger);
        }
    };
    each("Attack");
    Play(0.2F);
    Picture("cast_attack_anticipation");
    Play(0.1F);
    Picture("cast_attack_strike");
    // Lets the attack run out, 0.9 s after its trigger, before the first skill is asked for.
    Play(0.6F);
    for (const char* skill : {"Skill0", "Skill1", "Skill2", "Skill3", "Skill4", "Skill5"}) {
        each(skill);
        Play(0.25F);
        // Each skill's state bears the same name as its trigger, so one string serves for both. A
        // hero still busy with the previous clip would fail here.
        for (Node* hero : cast) {
            EXPECT_EQ(hero->Get<Animator>()->StateName(), skill) << hero->Name();
        }
        const auto early = Picture(std::string("cast_") + skill + "_a");
        Play(0.15F);
        const auto late = Picture(std::string("cast_") + skill + "_b");
        EXPECT_GT(Difference(*early, *late), 1000) << skill; // a skill moves
        // Brings each skill to 1.6 s in total, so that it has time to end before the next trigger.
        Play(1.2F);
    }
    // The loops that hold a skill, each started and stopped by its own triggers; the rat has none.
    // A charge lasts while the hero is not idle.
    cast[1]->Get<Animator>()->SetBool("IsIdle", false);
    struct Hold {
        const char *Start, *Stop, *State;
    };
    // Rows follow the order of Heroes. A null Start or Stop means that no trigger is sent, and the
    // fifth hero is then expected to stay in Idle.
    const std::array<Hold, 6> holds = {
        {{"StartChannelingAssassinate", "StopChannelingAssassinate", "ChannelAssassinate"},
         {"StartCharging", "StopCharging", "Charge"},
         {"StartChannelingQuillStorm", "StopChannelingQuillStorm", "ChannelQuillStorm"},
         {"StartChannelingMagicBeam", "StopChannelingMagicBeam", "ChannelMagicBeam"},
         {nullptr, nullptr, "Idle"},
         {"StartChannelingAThousandCuts", "StopChannelingAThousandCuts", "ChannelAThousandCuts"}}};
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (holds[i].Start) {
            cast[i]->Get<Animator>()->SetTrigger(holds[i].Start);
        }
    }
    Play(1.0F);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        EXPECT_EQ(cast[i]->Get<Animator>()->StateName(), holds[i].State) << Heroes[i];
    }
    Picture("cast_held");
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (holds[i].Stop) {
            cast[i]->Get<Animator>()->SetTrigger(holds[i].Stop);
        }
    }
    // Undoes the flag cleared before the charge, so that this hero too can return to Idle.
    cast[1]->Get<Animator>()->SetBool("IsIdle", true);
    Play(0.8F);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        EXPECT_EQ(cast[i]->Get<Animator>()->StateName(), "Idle") << Heroes[i]; // each stop clip ends
    }

    // Walking into the screen shows the back, walking out of it the front.
    for (const char* view : {"Top_Down_Up", "Top_Down_Down"}) {
        for (Node* hero : cast) {
            hero->Get<Animator>()->SetBool(view, true);
        }
        Play(0.3F);
        for (Node* hero : cast) {
            EXPECT_EQ(hero->Get<Animator>()->ClipName(), view) << hero->Name(); // its own view, not the walk
        }
        Picture(std::string("cast_") + view);
        // The view is switched off and given 0.3 s to fade before the next one, so the two flags
        // are never on together.
        for (Node* hero : cast) {
            hero->Get<Animator>()->SetBool(view, false);
        }
        Play(0.3F);
    }
    each("PickUp");
    Play(0.3F);
    Picture("cast_pickup");
    Play(1.0F);
    each("Hurt");
    Play(0.1F);
    Picture("cast_hurt");
    for (int frame = 0; frame < 90; ++frame) {
        each("Die");
        Game().Step();
    }
    Picture("cast_fallen");
}

TEST_F(PuppetPictureTest, APuppetInTheInterfaceTakesOneTintAndAlpha) {
    auto& puppet = *MouseNode->Get<Puppet>();
    Play(0.1F);
    const auto plain = Picture("puppet_plain");
    // No Play call comes between these pictures, so the pose is left alone and what differs is due
    // to the alpha and the tint.
    puppet.Alpha = 0.5F;
    puppet.Tint = {1, 0.6F, 0.6F, 1};
    const auto faded = Picture("puppet_faded");
    EXPECT_GT(Difference(*plain, *faded), 3000);
    puppet.Alpha = 0;
    const auto gone = Picture("puppet_gone");
    // Exactly zero, so a fully transparent puppet may leave no trace. The range covers only the
    // mouse's columns, since the fox is still drawn further right.
    EXPECT_EQ(InkIn(*gone, 270, 420), 0);

    // The same puppet on the canvas: source units are canvas units, so it stands about 230 units tall.
    puppet.Alpha = 1;
    puppet.Space = DrawSpace::Interface;
    MouseNode->LocalPosition = {-600, -300};
    const auto onCanvas = Picture("puppet_interface");
    EXPECT_GT(InkIn(*onCanvas, 120, 220), 2000);
    // Accepts heights from 216 to 256.
    EXPECT_NEAR(puppet.Bounds().Height, 236, 20);
}

} // namespace
} // namespace Brindlemoor::Engine
