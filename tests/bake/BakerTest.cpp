/*
 * Runs the baker on small source folders and checks its failures, its outputs and what it decides
 * to redo. Most tests bake several times over the same folders, changing one thing in between, so
 * each expectation rests on the state the previous bake left. The first result field to look at is
 * Baked, which names the jobs that ran, while Unchanged, Removed and Failures account for the
 * rest. The last test adds a module of its own to show how jobs from different sources meet.
 */
#include "BakeFixture.h"

#include "bake/Modules.h"

#include <algorithm>
#include <cctype>

namespace Brindlemoor::Bake {
namespace {

const std::string Icon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">
<rect width="8" height="8" fill="#d9a441"/>
</svg>
)";

// Two sounds in one list make one job with two outputs, a.ogg and b.ogg. The tests use this to
// drop or delete one output of a job while the other stays.
const std::string Click = R"(<sounds>
<recipe id="click" length="0.05"><tone wave="sine" freq="900"/></recipe>
<sound name="a" recipe="click"/>
<sound name="b" recipe="click" pitch="2"/>
</sounds>
)";

class BakerTest : public BakeFixture {};

struct BadSource {
    std::string File;
    std::string Text;
    std::string Expected; // after "SOURCE/"
};

// The expected text is matched as a prefix. Entries that end in a colon and a space fix the file
// and line and leave the wording of the reason open.
TEST_F(BakerTest, BadSourceFailsWithFileLineAndReason) {
    const std::vector<BadSource> cases = {
        {"images/x.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\">\n\n<rect/>\n<g data-pivto=\"1 "
         "1\"/>\n</svg>",
         "images/x.svg:4: unknown attribute 'data-pivto'"},
        {"images/x.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\">\n<rect fill=\"red\" "
         "fill=\"blue\"/>\n</svg>",
         "images/x.svg:2: repeated attribute 'fill'"},
        {"images/x.svg", "<svg viewBox=\"0 0 8 8\">\n<rect>\n</svg>", "images/x.svg:3: "},
        {"images/x.svg", "<svg>\n<rect/>\n</svg>", "images/x.svg:1: <svg> needs a viewBox"},
        {"puppets/p.svg", "<svg viewBox=\"0 0 8 8\">\n<g id=\"arm\">\n<rect/></g>\n</svg>",
         "puppets/p.svg:2: part 'arm' needs data-pivot"},
        {"puppets/p.svg", "<svg viewBox=\"0 0 8 8\">\n<g id=\"arm\" data-pivot=\"1\"><rect/></g>\n</svg>",
         "puppets/p.svg:2: 'data-pivot' needs two numbers"},
        {"puppets/p.svg", "<svg viewBox=\"0 0 8 8\">\n<rect/>\n</svg>",
         "puppets/p.svg:2: drawing outside any part"},
        {"puppets/p.svg",
         "<svg viewBox=\"0 0 8 8\">\n<g id=\"a\" data-pivot=\"0 0\"><rect/></g>\n<g id=\"a\" data-pivot=\"0 "
         "0\"/>\n</svg>",
         "puppets/p.svg:3: repeated id 'a'"},
        {"puppets/p.svg",
         "<svg viewBox=\"0 0 8 8\">\n<g id=\"a\" data-pivot=\"0 0\" data-slot=\"s\"/>\n<g id=\"b\" "
         "data-pivot=\"0 0\">\n<g "
         "id=\"c\" data-pivot=\"0 0\" data-slot=\"s\"/></g>\n</svg>",
         "puppets/p.svg:4: the parts of slot 's' must share a parent"},
        {"puppets/p.svg",
         "<svg viewBox=\"0 0 8 8\">\n<g id=\"a\" data-pivot=\"0 0\" data-variant=\"x\"/>\n</svg>",
         "puppets/p.svg:2: data-variant needs data-slot"},
        {"sheets/s.svg", "<svg viewBox=\"0 0 8 8\">\n<g><rect/></g>\n</svg>",
         "sheets/s.svg:2: a frame <g> needs an id"},
        {"sounds/a.xml",
         "<sounds>\n<recipe id=\"r\" length=\"0.1\">\n<tone wave=\"sine\" frq=\"3\"/></recipe>\n</sounds>",
         "sounds/a.xml:3: unknown attribute 'frq'"},
        {"sounds/a.xml", "<sounds>\n\n<sound name=\"x\" recipe=\"nope\"/>\n</sounds>",
         "sounds/a.xml:3: unknown recipe 'nope'"},
        {"sounds/a.xml", "<sounds>\n<sound name=\"x\" recipe=\"r\" pitch=\"high\"/>\n</sounds>",
         "sounds/a.xml:2: 'pitch' is not a number: 'high'"},
        {"sounds/recipes/r.xml",
         "<recipes>\n<recipe id=\"r\" length=\"0.1\">\n<tone wave=\"buzz\" freq=\"3\"/></recipe>\n</recipes>",
         "sounds/recipes/r.xml:3: wave must be sine, square, saw or triangle"},
        {"data/d.json", "{\n  \"a\": 1,\n  \"b\": ,\n}", "data/d.json:3: "},
        {"creatures/enemies/roster.txt", "# roster\nwolf four_legged\n",
         "creatures/enemies/roster.txt:2: no wolf.svg"},
        {"creatures/enemies/roster.txt", "wolf\n",
         "creatures/enemies/roster.txt:1: expected 'NAME BODY_PLAN'"},
        {"fonts/fonts.txt", "\nNoSuchFont-Regular.ttf fonts-nothing\n",
         "fonts/fonts.txt:2: font NoSuchFont-Regular.ttf is not installed"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.File + ": " + bad.Text);
        // Both folders are emptied so that neither an earlier bad source nor the old manifest
        // reaches the next case; Put makes the source folder again.
        std::filesystem::remove_all(Root / "src");
        std::filesystem::remove_all(Out());
        Put(bad.File, bad.Text);
        const BakeResult result = Bake();
        // One fault has to give one failure, without others following from it.
        ASSERT_EQ(result.Failures.size(), 1u);
        // rfind with position 0 can match at the start alone, which makes it a prefix test.
        EXPECT_EQ(result.Failures[0].rfind(Shown(bad.Expected), 0), 0u) << result.Failures[0];
        // Nothing half-made: the output folder holds only the manifest.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Out())) {
            EXPECT_TRUE(entry.is_directory() || entry.path().filename() == ManifestName) << entry.path();
        }
    }
}

TEST_F(BakerTest, FontsAreCopiedWithTheirLicence) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/andika/Andika-Bold.ttf")) {
        GTEST_SKIP() << "fonts-sil-andika is not installed";
    }
    Put("fonts/fonts.txt", "# fonts\nAndika-Bold.ttf fonts-sil-andika\n");
    ASSERT_TRUE(Bake().Succeeded());
    // Compares sizes, not contents, with the installed font.
    EXPECT_EQ(std::filesystem::file_size(Out("Fonts/Andika-Bold.ttf")),
              std::filesystem::file_size("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"));
    // The licence file takes its name from the second word of the font's line, the package.
    EXPECT_NE(Read("Fonts/fonts-sil-andika.copyright").find("Open Font License"), std::string::npos);
}

TEST_F(BakerTest, CreatureNeedsItsRosterLine) {
    Put("creatures/enemies/roster.txt", "fox four_legged\n");
    Put("creatures/enemies/fox.svg",
        "<svg viewBox=\"0 0 8 8\"><g id=\"a\" data-pivot=\"0 0\"><rect width=\"2\" height=\"2\"/></g></svg>");
    // The fox has both its drawing and its line, so the one failure has to come from the wolf.
    // There is no line to point at in this case, and the message carries the file name without a
    // number.
    Put("creatures/enemies/wolf.svg", "<svg viewBox=\"0 0 8 8\"/>");
    const BakeResult result = Bake();
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0],
              Shown("creatures/enemies/wolf.svg") + ": not in roster.txt: add a line 'wolf BODY_PLAN'");
}

TEST_F(BakerTest, UnchangedBakeDoesNothingAndAChangeRebakesOnlyItsJob) {
    Put("images/UI/icon.svg", Icon);
    Put("sounds/UI/clicks.xml", Click);
    Put("data/numbers.json", "[1, 2, 3]\n");
    Put("README.md", "not an asset\n");
    BakeResult first = Bake();
    ASSERT_TRUE(first.Succeeded()) << first.Failures[0];
    // Three jobs for four outputs at least: the picture, the sound list with its two clips, and
    // the data file. README.md is claimed by no module; it is reported but does not fail the bake.
    EXPECT_EQ(first.Baked.size(), 3u);
    EXPECT_EQ(first.Unclaimed, std::vector<std::string>{"README.md"});
    EXPECT_TRUE(std::filesystem::exists(Out("Images/UI/icon.png")));
    EXPECT_TRUE(std::filesystem::exists(Out("Sounds/UI/b.ogg")));
    EXPECT_EQ(Read("Data/numbers.json"), "[1, 2, 3]\n");
    // Kept to show later that the sound file was not even rewritten, which its contents alone
    // could not tell.
    const auto soundTime = std::filesystem::last_write_time(Out("Sounds/UI/a.ogg"));

    BakeResult second = Bake();
    EXPECT_TRUE(second.Baked.empty());
    EXPECT_EQ(second.Unchanged, 3u);

    Put("data/numbers.json", "[4, 5]\n");
    BakeResult third = Bake();
    // A job is named by its module and its source, with a space between them.
    EXPECT_EQ(third.Baked, std::vector<std::string>{"data data/numbers.json"});
    EXPECT_EQ(Read("Data/numbers.json"), "[4, 5]\n");
    EXPECT_EQ(std::filesystem::last_write_time(Out("Sounds/UI/a.ogg")), soundTime);

    // A different scale is a different recipe for pictures only.
    BakeResult scaled = Bake(2.0);
    EXPECT_EQ(scaled.Baked, std::vector<std::string>{"picture images/UI/icon.svg"});

    // An output deleted by hand is made again.
    std::filesystem::remove(Out("Sounds/UI/b.ogg"));
    // The scale stays at 2.0; going back to 1.0 would rebake the picture as well and put a second
    // name in Baked.
    BakeResult repaired = Bake(2.0);
    // Losing b.ogg repeats the whole job of the list, as a job is the smallest unit that is baked.
    EXPECT_EQ(repaired.Baked, std::vector<std::string>{"sound sounds/UI/clicks.xml"});
    EXPECT_TRUE(std::filesystem::exists(Out("Sounds/UI/b.ogg")));
    // Printed holds the lines of each bake so far, so this asks for at least one bake that counted
    // a single job.
    EXPECT_TRUE(std::any_of(Printed.begin(), Printed.end(),
                            [](const auto& line) { return line.starts_with("[1/1] "); }));
}

TEST_F(BakerTest, RemovedSourcesLoseTheirOutputs) {
    Put("images/UI/icon.svg", Icon);
    Put("sounds/Enemies/Fox/voice.xml", Click);
    ASSERT_TRUE(Bake().Succeeded());

    // A clip dropped from a list, then the whole list, then a picture.
    Put("sounds/Enemies/Fox/voice.xml",
        R"(<sounds><recipe id="c" length="0.05"><tone wave="sine" freq="900"/></recipe>
<sound name="a" recipe="c"/></sounds>)");
    BakeResult fewer = Bake();
    // The job still exists but no longer lists b.ogg, so an output is removed even though its
    // source file remains.
    EXPECT_EQ(fewer.Removed, std::vector<std::string>{"Sounds/Enemies/Fox/b.ogg"});
    EXPECT_TRUE(std::filesystem::exists(Out("Sounds/Enemies/Fox/a.ogg")));

    Remove("sounds/Enemies/Fox/voice.xml");
    Remove("images/UI/icon.svg");
    BakeResult none = Bake();
    ASSERT_TRUE(none.Succeeded());
    EXPECT_EQ(none.Removed.size(), 3u);
    // Folders left empty go too, up to the top one, and not just the files in them.
    EXPECT_FALSE(std::filesystem::exists(Out("Sounds")));
    EXPECT_FALSE(std::filesystem::exists(Out("Images")));
}

TEST_F(BakerTest, FailedJobKeepsItsOldOutputWholeAndIsRetried) {
    Put("data/quests.json", "{\"a\": 1}");
    Put("sounds/UI/clicks.xml", Click);
    ASSERT_TRUE(Bake().Succeeded());

    // Cut off after the colon, so the file no longer parses and its job fails.
    Put("data/quests.json", "{\"a\": ");
    // Removed in the same bake as the fault, to see whether clean-up waits for a bake without
    // failures.
    Remove("sounds/UI/clicks.xml");
    BakeResult failed = Bake();
    EXPECT_FALSE(failed.Succeeded());
    // The output still has the text of the last good bake.
    EXPECT_EQ(Read("Data/quests.json"), "{\"a\": 1}");
    // Nothing is removed while the bake has failures, and no temporary file is left.
    EXPECT_TRUE(failed.Removed.empty());
    EXPECT_TRUE(std::filesystem::exists(Out("Sounds/UI/a.ogg")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Out())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == ManifestName || name.find(".bake-") == std::string::npos) << entry.path();
    }

    Put("data/quests.json", "{\"a\": 2}");
    // The sounds were removed from the sources one bake earlier; their outputs go now, in the
    // first bake that succeeds.
    BakeResult fixed = Bake();
    ASSERT_TRUE(fixed.Succeeded());
    EXPECT_EQ(fixed.Baked, std::vector<std::string>{"data data/quests.json"});
    EXPECT_EQ(Read("Data/quests.json"), "{\"a\": 2}");
    EXPECT_FALSE(std::filesystem::exists(Out("Sounds/UI/a.ogg")));
}

// A step added from outside the core, as the animation and translation steps will be.
class ShoutModule final : public Module {
public:
    // This name is the first word of the module's jobs in messages, as in "shout
    // notes/hello.json".
    std::string_view Name() const override { return "shout"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override { return relative.starts_with("notes/"); }
    // Makes one job per claimed source. A .bad file is reported through the context and skipped,
    // so the other sources still get their jobs and one planning fault does not hide the rest.
    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            if (source.ends_with(".bad")) {
                context.Fail(BakeError(context.DisplayPath(source), 1, "bad note"));
                continue;
            }
            // The source is both the key and the one input. The output drops the folder and the
            // extension, so notes/hello.txt gives Data/hello.txt, and notes/hello.json gives the
            // same name; the collision test relies on that.
            jobs.push_back({source, {source}, {"Data/" + StemBelow("notes/", source) + ".txt"}, {}});
        }
        return jobs;
    }
    // Reports a fault by throwing, before anything is written, so a failed note leaves no output.
    void Bake(const Job& job, JobContext& context) const override {
        std::string text = ReadFile(context.SourceDir() / job.Key, context.DisplayPath(job.Key));
        if (text.empty()) {
            throw BakeError(context.DisplayPath(job.Key), 1, "empty note");
        }
        // The parameter is unsigned char because toupper is undefined for negative values other
        // than EOF, which a plain char may hold.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        context.Write(job.Outputs.front(), text);
    }
};

TEST_F(BakerTest, ModulesAddStepsAndCannotCollide) {
    // Stands in for the fixture's Bake, which passes the standard modules alone. The list is built
    // anew on each call, since it is moved into RunBake.
    auto bake = [&] {
        auto modules = StandardModules();
        modules.push_back(std::make_unique<ShoutModule>());
        BakeOptions options{.SourceDir = Root / "src", .OutDir = Out()};
        return RunBake(options, std::move(modules));
    };
    Put("notes/hello.txt", "hello");
    Put("notes/empty.txt", "");
    BakeResult result = bake();
    // One failed job does not stop the others: hello.txt is baked although empty.txt fails.
    EXPECT_EQ(Read("Data/hello.txt"), "HELLO");
    EXPECT_EQ(result.Failures, std::vector<std::string>{Shown("notes/empty.txt") + ":1: empty note"});
    EXPECT_FALSE(std::filesystem::exists(Out("Data/empty.txt")));

    // Two steps making one asset fail, as does a planning fault.
    Remove("notes/empty.txt");
    Put("notes/hello.json", "hi");
    Put("notes/x.bad", "");
    result = bake();
    // The planning fault and the collision are reported together, as empty.txt was removed
    // beforehand and adds nothing.
    ASSERT_EQ(result.Failures.size(), 2u);
    EXPECT_EQ(result.Failures[0], Shown("notes/x.bad") + ":1: bad note");
    // The later source is blamed and the earlier one named as the owner of the output; hello.json
    // comes before hello.txt.
    EXPECT_EQ(result.Failures[1],
              Shown("notes/hello.txt") + ": makes Data/hello.txt, as shout notes/hello.json does");
    // The first claimant still bakes: the text is now that of hello.json, "hi" in capitals, in
    // place of the earlier HELLO.
    EXPECT_EQ(Read("Data/hello.txt"), "HI");
}

} // namespace
} // namespace Brindlemoor::Bake
