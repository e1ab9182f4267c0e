// The manual on the phone: the game's rules, a heading and a paragraph each, on parchment that
// scrolls by drag, wheel or the controller's scroll axis.

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/quest/ScreenKit.h"
#include "panels/quest/StoryScreens.h"
#include "shell/Theme.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/ShellWidgets.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <vector>

namespace Brindlemoor::Panels {
namespace {

using Theme::TextStyle;
using namespace GameObjects;

constexpr const char* HeadingsKey = "Text_Manual_Headings";
constexpr const char* SectionsKey = "Text_Manual_Sections";
// Text is 60 units narrower than the 1340 of the scroll area it lies in; labels and their layout
// elements share this width, so wrapping and layout agree.
constexpr float TextWidth = 1280;

// How many sections the manual has in the current language: as many as it has both a heading and a
// paragraph for.
int SectionCount() {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    const auto* category = texts != nullptr ? texts->FindCategory("UI") : nullptr;
    if (category == nullptr) {
        return 0;
    }
    // Both keys count by their first value only; an absent key or a record without values gives 0,
    // and front() is not called on an empty list.
    const auto count = [category](const char* key) -> std::size_t {
        const auto* record = category->Records.Find(std::string(key));
        return record != nullptr && !record->Values.empty() ? record->Values.front().Texts.size() : 0;
    };
    // With 12 headings and 11 paragraphs this gives 11, so the page has no heading without its
    // text.
    return static_cast<int>(std::min(count(HeadingsKey), count(SectionsKey)));
}

// Writes the sections into their texts, again after a change of language.
class ManualPageGameObject : public BaseGameObject, public ITranslatedText {
public:
    // The two lists run in step: entry i of each belongs to section i. They point at labels in the
    // node tree and own nothing.
    std::vector<Engine::Text*> Headings;
    std::vector<Engine::Text*> Sections;

    void DoTranslation() override {
        // The label's position is also the number of the text it asks for, so labels have to be
        // added in section order.
        for (std::size_t i = 0; i < Headings.size() && i < Sections.size(); ++i) {
            const int value = static_cast<int>(i);
            Headings[i]->SetText(Translate(HeadingsKey, value));
            Sections[i]->SetText(Translate(SectionsKey, value));
        }
    }

protected:
    void OnCreated() override {
        BaseGameObject::OnCreated();
        // The labels are built empty and get their words from this pass, which reaches only those
        // already in the two lists.
        DoTranslation();
    }

private:
    static std::string Translate(const char* key, int value) {
        const auto* texts = Managers::TranslationManager::Instance().Translator();
        // Without a translator the text is empty, so the labels turn blank instead of showing a
        // key.
        return texts != nullptr ? texts->Translate("UI", key, 0, value) : std::string();
    }
};

} // namespace

void BuildManualScreen(Engine::Node& screen) {
    // Needs its name: an unnamed object would end on this line, while this one lasts until the
    // function returns.
    const QuietBuild quiet(screen);
    Engine::Image& paper = Theme::ParchmentPanel(screen, {.Stretch = true, .Inset = 12}, "Manual");
    Engine::Node& book = paper.GetNode();
    Engine::Text& title =
        Theme::Label(book, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -24}, .Size = {1000, 80}},
                     Theme::UiText("Text_Manual_Title"), TextStyle::InkHeading, "Title");
    title.Align = Engine::TextAlign::Centre;
    title.GetNode().Add<TranslatedTextGameObject>().TranslationKey = "Text_Manual_Title";

    Theme::ScrollArea scroll = Theme::Scroll(
        book, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 28}, .Size = {1340, 640}}, "Pages");
    scroll.View->GetNode().Add<TextScrollerGameObject>().ScrollRect = scroll.View;
    Engine::Node& content = scroll.Content->GetNode();
    auto& page = book.Add<ManualPageGameObject>();
    // Labels are made once, for the sections counted now; a later change of language rewrites them
    // but adds or removes none.
    const int sections = SectionCount();
    for (int i = 0; i < sections; ++i) {
        Engine::Text& heading =
            Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {TextWidth, 70}}, "",
                         TextStyle::InkHeading, "Heading" + std::to_string(i));
        heading.FontSize = Theme::Sizes::Subheading;
        heading.Align = Engine::TextAlign::Left;
        heading.VerticalAlign = Engine::TextVerticalAlign::Bottom;
        heading.ShrinkToFit = false;
        heading.GetNode().Add<Engine::LayoutElement>().PreferredWidth = TextWidth;
        Engine::Text& section =
            Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {TextWidth, 60}}, "",
                         TextStyle::InkBody, "Section" + std::to_string(i));
        section.Align = Engine::TextAlign::Left;
        section.ShrinkToFit = false;
        // Wrapped at the page's width, not laid out as one long line.
        section.GetNode().Add<Engine::LayoutElement>().PreferredWidth = TextWidth;
        // Heading and paragraph go in together, so DoTranslation finds a partner for each.
        page.Headings.push_back(&heading);
        page.Sections.push_back(&section);
    }
}

} // namespace Brindlemoor::Panels
