/*
 * Bakes a small creature, a state graph and clip plans held as strings, then reads back the
 * controllers or the failure text. A creature's controller is put together from its drawing, the
 * plan named on its roster line, the graph of its group and any clips of its own. The first test
 * follows that merge, the second the messages for faulty sources, and the last a controller
 * written out whole for an object. The strings depend on one another by part, clip and constant
 * names, so a renamed part or clip has to change in each of them.
 */
#include "BakeFixture.h"

#include "engine/animation/AnimationFormat.h"

namespace Brindlemoor::Bake {
namespace {

// A flat two-part creature: a body and a head, each a square.
const std::string Creature = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100">
<g id="body" data-pivot="0 -20"><rect x="-20" y="-40" width="40" height="40" fill="#b5522a"/></g>
<g id="head" data-pivot="0 -40"><rect x="-10" y="-60" width="20" height="20" fill="#dd7336"/></g>
</svg>
)";

const std::string Graph = R"(<graph name="enemy">
  <bool name="IsWalking"/>
  <trigger name="Attack"/>
  <constant name="HeavyAttack" value="4"/>
  <state name="Idle"/>
  <state name="Walk" clip="Walk Idle"/>
  <state name="Attack"/>
  <state name="SkillHeavyAttack" optional="true"/>
  <transition on="Attack" to="Attack"/>
  <transition from="Idle" to="Walk" when="IsWalking"/>
  <transition from="Attack" at="end" to="Idle"/>
</graph>
)";

// Supplies the two clips the graph cannot do without, Idle and Attack, and has none for the skill.
// The attack's length of 0.5 tells it apart from the mole's own, which lasts 0.6.
const std::string Plan = R"(<clips>
  <attach part="head" to="body"/>
  <clip name="Idle" length="2" loop="true">
    <part name="body"><key t="0" sy="1"/><key t="1" sy="1.03"/><key t="2" sy="1"/></part>
  </clip>
  <clip name="Attack" length="0.5">
    <part name="head"><key t="0" rot="0"/><key t="0.3" rot="-15" ease="out"/><key t="0.5" rot="0"/></part>
    <event t="0.5" name="AttackAnimationFinished"/>
  </clip>
</clips>
)";

class AnimationBakeTest : public BakeFixture {
protected:
    // Writes the four sources a creature needs; the second word on the roster line picks
    // plans/digger.xml. The roster is replaced and not extended, so a second call with another
    // name would leave the first creature's drawing without a line.
    void PutCreature(const std::string& name = "mole") {
        Put("creatures/enemies/" + name + ".svg", Creature);
        Put("creatures/enemies/roster.txt", name + " digger\n");
        Put("animations/graphs/enemies.xml", Graph);
        Put("animations/plans/digger.xml", Plan);
    }
    // Gives an empty string when nothing failed, because front() on an empty vector is undefined.
    std::string FailureText(const BakeResult& result) const {
        return result.Failures.empty() ? std::string() : result.Failures.front();
    }
};

TEST_F(AnimationBakeTest, ACreatureGetsItsPlansGraphAndClipsWithItsOwnClipsOnTop) {
    PutCreature();
    // The mole's own attack replaces the plan's and adds a skill the plan does not have.
    Put("animations/Enemies/mole.xml", R"(<clips>
  <clip name="Attack" length="0.6">
    <part name="body"><key t="0" x="0"/><key t="0.3" x="-20" ease="out"/><key t="0.6" x="0"/></part>
    <event t="0.6" name="AttackAnimationFinished"/>
  </clip>
  <clip name="SkillHeavyAttack" length="0.7">
    <event t="0.4" name="DoSkillLogic" int="HeavyAttack"/>
    <event t="0.7" name="SkillAnimationFinished" int="HeavyAttack"/>
  </clip>
</clips>
)");
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << FailureText(result);
    const std::string baked = Read("Animations/Enemies/mole/enemy_mole.xml");
    const Engine::Controller controller = Engine::ReadController(baked, "enemy_mole.xml");
    EXPECT_EQ(controller.Puppet, "Animations/Enemies/mole/puppet");
    // Idle from the plan, Attack from the mole in place of the plan's, and SkillHeavyAttack from
    // the mole: two names in the plan plus one new one make three.
    EXPECT_EQ(controller.Clips.size(), 3U);
    // A negative index for a missing clip would turn into a huge size_t, and at() then throws
    // instead of reading outside the vector.
    const Engine::Clip& attack = controller.Clips.at(static_cast<std::size_t>(controller.FindClip("Attack")));
    EXPECT_NEAR(attack.Length, 0.6F, 1e-6);
    // The event says int="HeavyAttack", and the baked argument is the number the graph declares
    // for that constant.
    EXPECT_EQ(controller.Clips.at(static_cast<std::size_t>(controller.FindClip("SkillHeavyAttack")))
                  .Events[0]
                  .Argument,
              4);
    // Walk falls back to Idle, and the attachment comes along.
    EXPECT_EQ(controller.States.at(static_cast<std::size_t>(controller.FindState("Walk"))).ClipIndex,
              controller.FindClip("Idle"));
    // The mole's own file has no attach element, so this one comes from the plan: own clips add to
    // the plan and do not replace it whole.
    ASSERT_EQ(controller.Attachments.size(), 1U);
    EXPECT_EQ(controller.Attachments[0].To, "body");

    // A second creature of the plan without clips of its own takes the plan's, and drops the skill state.
    Put("creatures/enemies/vole.svg", Creature);
    // Both names are written out here, since the mole's drawing is still in the folder and needs
    // its roster line.
    Put("creatures/enemies/roster.txt", "mole digger\nvole digger\n");
    const BakeResult second = Bake();
    ASSERT_TRUE(second.Succeeded()) << FailureText(second);
    const auto vole =
        Engine::ReadController(Read("Animations/Enemies/vole/enemy_vole.xml"), "enemy_vole.xml");
    // With no clip for it in the plan or from the vole, the optional state is left out, and
    // looking it up gives -1.
    EXPECT_EQ(vole.FindState("SkillHeavyAttack"), -1);
    EXPECT_NEAR(vole.Clips.at(static_cast<std::size_t>(vole.FindClip("Attack"))).Length, 0.5F, 1e-6);
}

TEST_F(AnimationBakeTest, FaultsNameTheFileAndLine) {
    struct Case {
        std::string File;
        std::string Text;
        std::string Expected; // after the source folder
    };
    const std::vector<Case> cases = {
        {"animations/plans/digger.xml",
         "<clips>\n<clip name=\"Idle\" length=\"1\">\n<part name=\"body\"><key t=\"0\" y=\"1\" "
         "wobble=\"2\"/></part>\n"
         "</clip>\n<clip name=\"Attack\" length=\"1\"/>\n</clips>",
         "animations/plans/digger.xml:3: unknown attribute 'wobble' on <key>"},
        {"animations/plans/digger.xml",
         "<clips>\n<clip name=\"Idle\" length=\"1\"/>\n\n<clip name=\"Attack\" length=\"1\">\n"
         "<part name=\"tail\"><key t=\"0\" rot=\"5\"/></part>\n</clip>\n</clips>",
         "animations/plans/digger.xml:4: clip 'Attack' moves part 'tail', which creatures/enemies/mole.svg "
         "does "
         "not have (its parts: body, head)"},
        {"animations/plans/digger.xml",
         "<clips>\n<attach part=\"head\" to=\"neck\"/>\n<clip name=\"Idle\" length=\"1\"/>\n"
         "<clip name=\"Attack\" length=\"1\"/>\n</clips>",
         "animations/plans/digger.xml:2: attaches part 'neck', which creatures/enemies/mole.svg does not "
         "have "
         "(its parts: body, head)"},
        {"animations/plans/digger.xml", "<clips>\n<clip name=\"Idle\" length=\"1\"/>\n</clips>",
         "animations/graphs/enemies.xml:7: state 'Attack' plays clip 'Attack', which is missing"},
        {"animations/plans/digger.xml",
         "<clips>\n<clip name=\"Idle\" length=\"1\"/><clip name=\"Attack\" length=\"1\">\n"
         "<event t=\"1\" name=\"DoSkillLogic\" int=\"HeavyAtack\"/></clip>\n</clips>",
         "animations/plans/digger.xml:3: 'HeavyAtack' is not a whole number nor a declared constant"},
        {"animations/Objects/lever.xml",
         "<controller name=\"lever\" puppet=\"Animations/Objects/lever/puppet\">\n<state name=\"Pull\"/>\n"
         "<clip name=\"Pull\" length=\"1\"/></controller>",
         "animations/Objects/lever.xml:1: no puppet source for 'Animations/Objects/lever/puppet'"},
        {"animations/Objects/lever.xml", "<clips/>",
         "animations/Objects/lever.xml:1: a file here must be a <controller> (or the clips of a creature)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Expected);
        // Comes before the faulty file, which in most cases replaces the plan written here; it
        // also restores the plan that the previous round removed.
        PutCreature();
        Put(each.File, each.Text);
        const BakeResult result = Bake();
        ASSERT_FALSE(result.Succeeded());
        EXPECT_EQ(FailureText(result), Shown(each.Expected));
        // Without this the faulty lever.xml would stay in the folder for the next round.
        Remove(each.File);
    }
}

TEST_F(AnimationBakeTest, AWholeControllerIsCheckedAgainstItsPuppetAndCopied) {
    // The path below puppets/ matches the controller's puppet attribute: puppets/Objects/lever.svg
    // stands behind Animations/Objects/lever/puppet.
    Put("puppets/Objects/lever.svg", Creature);
    const std::string lever = R"(<controller name="lever" puppet="Animations/Objects/lever/puppet">
  <trigger name="Pull"/>
  <state name="Up"/>
  <state name="Down"/>
  <transition on="Pull" to="Down"/>
  <clip name="Up" length="1"/>
  <clip name="Down" length="0.4"><part name="head"><key t="0.4" rot="80"/></part></clip>
</controller>
)";
    Put("animations/Objects/lever.xml", lever);
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << FailureText(result);
    // The controller is checked but written out byte for byte, with no reformatting.
    EXPECT_EQ(Read("Animations/Objects/lever.xml"), lever);

    // A creature group without a graph has no controllers; a graph without clips for a creature fails.
    Put("creatures/enemies/mole.svg", Creature);
    Put("creatures/enemies/roster.txt", "mole digger\n");
    // The roster names a plan that has no file, yet the bake succeeds, because clips are not asked
    // for until the group has a graph.
    ASSERT_TRUE(Bake().Succeeded());
    EXPECT_FALSE(std::filesystem::exists(Out("Animations/Enemies/mole/enemy_mole.xml")));
    Put("animations/graphs/enemies.xml", Graph);
    const BakeResult withoutClips = Bake();
    ASSERT_FALSE(withoutClips.Succeeded());
    // The fault is placed on the creature's roster line, as there is no clip file to point at.
    EXPECT_EQ(FailureText(withoutClips),
              Shown("creatures/enemies/roster.txt:1: mole has no clips: write animations/plans/digger.xml or "
                    "animations/Enemies/mole.xml"));
}

} // namespace
} // namespace Brindlemoor::Bake
