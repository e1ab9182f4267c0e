/*
 * Feeds small XML documents to the animation reader and checks the Controller that comes out, or
 * the FormatError with its file, line and reason. ReadController takes one whole document, while
 * ReadAnimationDocument adds a document to a Controller the caller holds, so a graph and its clips
 * can come from separate texts. Link then resolves the names between them and has to run after all
 * of them are read. The last test goes through ControllerLibrary to real files, where failures
 * become null pointers and log entries; it shares the asset root, the log and the library's memory
 * with the rest of the process.
 */
#include "engine/animation/AnimationFormat.h"
#include "engine/animation/Controller.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Brindlemoor::Engine {
namespace {

TEST(AnimationFormatTest, ReadsClipsWithKeysEventsSwapsAndSheetFrames) {
    const auto controller = ReadController(R"(<controller name="c" puppet="Animations/Objects/chest_0/puppet">
  <state name="Open" clip="Opening"/>
  <clip name="Opening" length="1" ease="out">
    <part name="lid">
      <key t="0" rot="0" scale="1"/>
      <key t="0.2" rot="8" ease="anticipate"/>
      <key t="0.6" rot="-70" sx="1.1" sy="0.9" ease="overshoot"/>
    </part>
    <swap t="0.3" slot="lock" variant="open"/>
    <frames t="0.5" sheet="Images/Effects/sparkle" from="0" to="3" every="0.1"/>
    <event t="1" name="OpenAnimationFinished"/>
    <event t="0.3" name="PlaySkillSound" int="-2"/>
    <event t="1" name="Second"/>
  </clip>
</controller>)",
                                           "chest.xml");
    EXPECT_EQ(controller.Puppet, "Animations/Objects/chest_0/puppet");
    const Clip& clip = controller.Clips.at(0);
    // The lid's scale="1" at 0 starts both the sx and the sy track, because the key at 0.6 sets
    // the two apart.
    ASSERT_EQ(clip.Tracks.size(), 3U); // rot, sx, sy
    EXPECT_EQ(clip.Tracks[0].Target, Channel::Rotation);
    EXPECT_EQ(clip.Tracks[0].Keys[2].Ease, Ease::Overshoot);
    EXPECT_EQ(clip.Tracks[0].Keys[0].Ease, Ease::Out); // the clip's own
    // A key adds only to the channels it names: the one at 0.2 has just a rotation, so the second
    // key of the sx track is the one at 0.6.
    EXPECT_NEAR(clip.Tracks[1].Keys[1].Value, 1.1F, 1e-6);
    // Events in time order; those at one time keep their written order.
    ASSERT_EQ(clip.Events.size(), 3U);
    // The event at 0.3 is written second but sorted to the front, ahead of the two at 1.
    EXPECT_EQ(clip.Events[0].Argument, -2);
    EXPECT_EQ(clip.Events[1].Name, "OpenAnimationFinished");
    EXPECT_EQ(clip.Events[2].Name, "Second");
    // An event without int has no argument at all, which differs from an argument of 0.
    EXPECT_FALSE(clip.Events[2].Argument.has_value());
    // Four sheet frames from 0.5, 0.1 s apart, after the swap.
    ASSERT_EQ(clip.Switches.size(), 5U);
    EXPECT_EQ(clip.Switches[0].What, SwitchKey::Kind::Variant);
    // Swaps and sheet frames share one list. The swap at 0.3 is entry 0 and frames 0 to 3 are
    // entries 1 to 4, "to" being included, so the last comes at 0.5 + 3 * 0.1 = 0.8.
    EXPECT_EQ(clip.Switches[4].Frame, 3);
    EXPECT_NEAR(clip.Switches[4].Time, 0.8F, 1e-5);
    // Only animated parts are listed; the swap's slot "lock" is not one.
    EXPECT_EQ(controller.Parts, (std::vector<std::string>{"lid"}));
}

TEST(AnimationFormatTest, BadFilesFailWithTheirLineAndReason) {
    struct Case {
        const char* Text;
        int Line;
        const char* Reason;
    };
    const Case cases[] = {
        {"<clips>\n<clip name=\"a\" length=\"1\">\n<part name=\"p\"><key t=\"0\" "
         "rott=\"3\"/></part>\n</clip></clips>",
         3, "unknown attribute 'rott' on <key>"},
        {"<clips>\n<clip name=\"a\" length=\"1\" loop=\"true\" loop=\"false\"/></clips>", 2,
         "attribute 'loop' given twice"},
        {"<clips>\n\n<clip name=\"a\" length=\"1\">\n<event t=\"1.5\" name=\"E\"/></clip></clips>", 4,
         "time 1.5 is outside the clip (0 to 1)"},
        {"<clips><clip name=\"a\" length=\"1\">\n<part name=\"p\">\n<key t=\"0.5\" y=\"1\"/>\n<key t=\"0.2\" "
         "y=\"2\"/>"
         "</part></clip></clips>",
         4, "keys of a part must come in time order, each later than the one before"},
        {"<clips><clip name=\"a\" length=\"1\">\n<part name=\"p\"><key t=\"0\" y=\"1\" "
         "ease=\"bouncy\"/></part></clip></clips>",
         2, "unknown ease 'bouncy' (linear, hold, in, out, in-out, anticipate, overshoot)"},
        {"<clips><clip name=\"a\" length=\"1\">\n<event t=\"0.5\" name=\"E\" int=\"2.5\"/></clip></clips>", 2,
         "'int' is not a whole number: '2.5'"},
        {"<clips><clip name=\"a\" length=\"-1\"/></clips>", 1, "a clip's length must be more than 0"},
        {"<clips><clip name=\"a\" length=\"1\"/>\n<clip name=\"a\" length=\"2\"/></clips>", 2,
         "clip 'a' is defined twice"},
        {"<graph name=\"g\">\n<bool name=\"IsIdle\"/>\n<trigger name=\"IsIdle\"/></graph>", 3,
         "parameter 'IsIdle' is declared twice"},
        {"<graph name=\"g\">\n<state name=\"Idle\"/>\n<transition to=\"Idle\"/></graph>", 3,
         "a transition needs 'on', 'when' or 'at'"},
        {"<clips>\n<clip name=\"a\" length=\"1\">\n<part name=\"p\"><key t=\"0\" "
         "y=\"1\">\n</part></clip></clips>",
         4, "Start-end tags mismatch"},
        {"<sprites/>", 1, "unknown document <sprites> (graph, clips or controller)"},
    };
    for (const auto& each : cases) {
        // A fresh Controller for each case, so that names read before an earlier failure cannot
        // count as duplicates in the next.
        Controller controller;
        try {
            ReadAnimationDocument(each.Text, "assets/animations/bad.xml", controller);
            ADD_FAILURE() << "accepted: " << each.Text;
        } catch (const FormatError& failure) {
            // The path is only a label for the report; the text is passed in and no such file is
            // opened.
            EXPECT_EQ(failure.File, "assets/animations/bad.xml");
            EXPECT_EQ(failure.Line, each.Line) << each.Text;
            EXPECT_EQ(failure.Reason, each.Reason) << each.Text;
        }
    }
}

TEST(AnimationFormatTest, LinkingNamesTheLineOfWhatDoesNotResolveAndDropsOptionalStates) {
    const char* graph =
        "<graph name=\"g\">\n<trigger name=\"Attack\"/>\n<state name=\"Idle\"/>\n"
        "<state name=\"Skill3\" optional=\"true\"/>\n<transition on=\"Attack\" to=\"Atack\"/>\n</graph>";
    Controller broken;
    ReadAnimationDocument(graph, "g.xml", broken);
    // Both documents read without complaint: the misspelt target comes to light only in Link,
    // which still knows the line it was written on.
    ReadAnimationDocument("<clips><clip name=\"Idle\" length=\"1\"/></clips>", "c.xml", broken);
    try {
        broken.Link("g.xml");
        ADD_FAILURE();
    } catch (const FormatError& failure) {
        EXPECT_EQ(failure.Line, 5);
        EXPECT_EQ(failure.Reason, "'Atack' is not a state");
    }

    Controller linked;
    ReadAnimationDocument(
        "<graph name=\"g\"><trigger name=\"Skill3\"/><state name=\"Idle\"/>"
        "<state name=\"Skill3\" optional=\"true\"/><transition on=\"Skill3\" to=\"Skill3\"/>"
        "<transition from=\"Skill3\" at=\"end\" to=\"Idle\"/></graph>",
        "g.xml", linked);
    ReadAnimationDocument("<clips><clip name=\"Idle\" length=\"1\"/></clips>", "c.xml", linked);
    linked.Link("g.xml");
    // No clip is called Skill3, so the optional state is dropped, and with it the transition into
    // it and the one out of it. Only Idle remains.
    EXPECT_EQ(linked.States.size(), 1U);
    EXPECT_TRUE(linked.Transitions.empty());

    Controller missing;
    ReadAnimationDocument("<graph name=\"g\">\n<state name=\"Idle\"/></graph>", "g.xml", missing);
    // Without the optional mark, a state that has no clip makes linking fail.
    EXPECT_THROW(missing.Link("g.xml"), FormatError);
}

TEST(AnimationFormatTest, TheLibraryLoadsByPathRemembersMissesAndReportsABrokenFileOnce) {
    const auto root = std::filesystem::temp_directory_path() / "brindlemoor-controllers";
    std::filesystem::create_directories(root / "Animations/Objects");
    std::ofstream(root / "Animations/Objects/ok.xml")
        << "<controller name=\"ok\"><state name=\"A\"/><clip name=\"A\" length=\"1\"/></controller>";
    // Well-formed XML, but state A has no clip, so the load fails on the content and not on the
    // syntax.
    std::ofstream(root / "Animations/Objects/broken.xml")
        << "<controller name=\"b\"><state name=\"A\"/></controller>";
    TextAssets::SetRoot(root);
    ErrorLog::Instance().SetEchoToStandardError(false);
    ErrorLog::Instance().ClearEntries();
    auto& library = ControllerLibrary::Instance();
    // Emptied so that nothing loaded earlier under another root answers for these paths.
    library.Clear();
    const auto ok = library.Load("Animations/Objects/ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(library.Load("Animations/Objects/ok"), ok);
    EXPECT_EQ(library.Load("Animations/Objects/none"), nullptr);
    EXPECT_EQ(library.Load("../Animations/Objects/ok"), nullptr);
    // A path that leads to no file, or that climbs out of the root, gives null without a log
    // entry; only a broken file is reported.
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
    EXPECT_EQ(library.Load("Animations/Objects/broken"), nullptr);
    EXPECT_EQ(library.Load("Animations/Objects/broken"), nullptr);
    // The second load of the broken file adds nothing; a fresh report each time would make this 4.
    EXPECT_EQ(ErrorLog::Instance().Count(), 2U); // one report: the tag and the failure
    ErrorLog::Instance().ClearEntries();
    // The library forgets what it loaded from the temporary folder and the root is set back before
    // the folder goes, so later tests in the same process do not meet either.
    library.Clear();
    TextAssets::SetRoot({});
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace Brindlemoor::Engine
