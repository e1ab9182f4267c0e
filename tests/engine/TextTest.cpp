#include "engine/ui/Text.h"
#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Brindlemoor::Engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Until the fonts are baked, the system's copies of the same packages.
        FontLibrary::Instance().AddFolder(BRINDLEMOOR_TEST_ASSET_DIR "/Fonts");
        FontLibrary::Instance().AddFolder("/usr/share/fonts/truetype/andika");
        FontLibrary::Instance().AddFolder("/usr/share/fonts/truetype/vollkorn");
    }
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        Canvas::SetScreen({}); // the canvas fills a 1920 x 1080 window
        Root = &TheScene.Root().AddChild("canvas");
        Root->Add<Canvas>();
    }
    void TearDown() override { EXPECT_EQ(ErrorLog::Instance().Count(), 0U); }

    Text& Label(Vec2 size, std::string content) {
        Node& node = Root->AddChild("label");
        auto& rect = node.Add<UiRect>();
        rect.SetSizeDelta(size);
        auto& text = node.Add<Text>();
        text.SetText(std::move(content));
        return text;
    }
    static std::string Joined(const TextLine& line) {
        std::string all;
        for (const TextRun& run : line.Runs) {
            all += run.Text;
        }
        return all;
    }

    Scene TheScene{"text"};
    Node* Root = nullptr;
};

TEST_F(TextTest, MarkupColoursRunsAndLiteralTextShowsItsTagsAsTheyAre) {
    Text& text = Label({800, 100}, "A <color=#ff0000>red</color> fox &lt;b&gt;");
    auto runs = text.Parse();
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].Text, "A ");
    EXPECT_EQ(runs[1].Text, "red");
    EXPECT_EQ(runs[1].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].Text, " fox <b&gt;");

    // A name that a player typed, full of markup, drawn as it stands either way.
    const std::string name = "<color=#00ff00>Evil</color> &lt;";
    text.Markup = false;
    text.SetText(name);
    runs = text.Parse();
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].Text, name);
    text.Markup = true;
    text.SetText("Hero: " + Text::EscapeMarkup(name));
    runs = text.Parse();
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].Text, "Hero: " + name);
    EXPECT_EQ(runs[0].Tint, Color::White());

    // Broken tags stay text.
    for (const char* broken : {"<color=#ff00>x", "<color=#gg0000>x", "<color=#ff0000 x", "</colour>x"}) {
        text.SetText(broken);
        std::string all;
        for (const TextRun& run : text.Parse()) {
            all += run.Text;
        }
        EXPECT_EQ(all, broken);
    }
}

TEST_F(TextTest, WrappedTextStaysInsideItsRectangleEvenWithAWordTooLongForIt) {
    Text& text =
        Label({300, 1000}, "The Rodent King sends\nhis Extraordinarilylongwordedchamberlain to fight");
    text.FontSize = 40;
    const TextLayoutResult layout = text.Arrange();
    ASSERT_GE(layout.Lines.size(), 4U);
    EXPECT_EQ(Joined(layout.Lines[0]).rfind("The", 0), 0U);
    std::string all;
    for (const TextLine& line : layout.Lines) {
        EXPECT_LE(line.Width, 300.01F) << Joined(line);
        all += Joined(line);
    }
    // Nothing lost in the breaking but the spaces at the breaks.
    std::string expected = "The Rodent King sendshis Extraordinarilylongwordedchamberlain to fight";
    std::erase(expected, ' ');
    std::erase(all, ' ');
    EXPECT_EQ(all, expected);
    EXPECT_FLOAT_EQ(layout.Height, static_cast<float>(layout.Lines.size()) * layout.LineHeight);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), layout.Height);
    // The explicit newline starts a line of its own.
    EXPECT_TRUE(std::any_of(layout.Lines.begin(), layout.Lines.end(),
                            [](const TextLine& line) { return Joined(line).rfind("his", 0) == 0; }));

    text.SetText("one\n\nthree");
    EXPECT_EQ(text.Arrange().Lines.size(), 3U);
}

TEST_F(TextTest, ShrinkToFitKeepsTheLongestWordWholeAndTheTextInside) {
    const std::string story = "Squeakington the Unstoppable marched through the bramble maze again and again";
    Text& text = Label({360, 120}, story);
    text.FontSize = 60;
    text.ShrinkToFit = true;
    text.MinFontSize = 10;
    const TextLayoutResult layout = text.Arrange();
    EXPECT_TRUE(layout.Fits);
    EXPECT_LT(layout.FontSize, 60);
    EXPECT_LE(layout.Height, 120.01F);
    for (const TextLine& line : layout.Lines) {
        EXPECT_LE(line.Width, 360.01F);
    }
    // Whole words only: "Squeakington" and "Unstoppable" are not split.
    std::string joined;
    for (const TextLine& line : layout.Lines) {
        joined += Joined(line) + "|";
    }
    EXPECT_NE(joined.find("Squeakington"), std::string::npos) << joined;
    EXPECT_NE(joined.find("Unstoppable"), std::string::npos) << joined;
    // And the largest such size: one pixel more does not fit.
    text.ShrinkToFit = false;
    text.FontSize = layout.FontSize + 1;
    EXPECT_FALSE(text.Arrange().Fits);
    // Short text keeps its size.
    text.ShrinkToFit = true;
    text.FontSize = 60;
    text.SetText("Hi");
    EXPECT_EQ(text.Arrange().FontSize, 60);
}

TEST_F(TextTest, ALabelInAColumnGivesItsWrappedHeightToTheLayout) {
    Node& list = Root->AddChild("list");
    auto& rect = list.Add<UiRect>();
    rect.SetSizeDelta({400, 10});
    auto& column = list.Add<ColumnLayout>();
    column.ControlWidth = true;
    column.ControlHeight = true;
    column.ExpandWidth = true;
    list.Add<FitToContent>();
    Node& label = list.AddChild("label");
    label.Add<UiRect>();
    auto& text = label.Add<Text>();
    text.SetText("A short line, and then a longer one that must wrap at least once or twice");
    Layout::Rebuild(rect);
    EXPECT_FLOAT_EQ(label.Get<UiRect>()->Size().X, 400);
    const float height = text.Arrange().Height;
    EXPECT_GT(height, 2 * text.Arrange().LineHeight - 0.01F);
    EXPECT_FLOAT_EQ(rect.Size().Y, height);
}

TEST_F(TextTest, OnAHighDensityScreenTheLayoutMeasuresTextAsItIsDrawn) {
    // Window points as on the default screen, two device pixels to each: the frame draws text at two
    // pixels a canvas unit, and the heights that layout hands out must be the drawn ones.
    Canvas::SetScreen({.PixelsPerPoint = 2});
    Text& text = Label({600, 10}, "The maze is made of corridors that cross. Where the hero stands at a "
                                  "crossing, a round arrow above it points into the other corridor.");
    const TextLayoutResult drawn = text.Arrange(2);
    EXPECT_FLOAT_EQ(text.Arrange().Height, drawn.Height);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), drawn.Height);
    EXPECT_NE(text.Arrange(1).Height, drawn.Height); // else this text would not show the difference
    Canvas::SetScreen({});
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    Text& text = Label({300, 100}, "Hello");
    text.FontName = "NoSuchFont";
    (void)text.Arrange();
    (void)text.Arrange();
    ASSERT_EQ(ErrorLog::Instance().Count(), 1U);
    EXPECT_NE(ErrorLog::Instance().Entries()[0].find("Fonts/NoSuchFont"), std::string::npos);
    text.FontName = "../Andika-Regular"; // never a path outside the fonts
    (void)text.Arrange();
    EXPECT_EQ(ErrorLog::Instance().Count(), 2U);
    ErrorLog::Instance().ClearEntries();
}

} // namespace
} // namespace Brindlemoor::Engine
