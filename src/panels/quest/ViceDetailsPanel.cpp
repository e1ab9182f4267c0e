/*
 * Writes a list of vices into pairs of name and detail texts, and builds the labels for two
 * layouts of such a list. SetVices, OnEnabled and DoUpdate store a copy of the vices where they
 * have one to take, and the drawing itself is left to DoTranslation. Both builders push one name
 * and one detail per turn, so that the same index in Names and Details means the same row. They
 * leave the list of vices unset: it comes later through SetVices, or from the hero when
 * FollowHeroVices is on.
 */
#include "panels/quest/ViceDetailsPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "shell/widgets/Effects.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects {
namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Without a translator the key itself is returned, so a row still shows something readable, such
// as "Overcome".
std::string Tr(std::string_view category, std::string_view key, std::optional<int> entry = std::nullopt,
               std::optional<int> value = std::nullopt) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts != nullptr ? texts->Translate(category, key, entry, value) : std::string(key);
}

std::string WithValue(std::string text, std::string_view placeholder, const std::string& value) {
    Simulation::ReplaceAll(text, placeholder, value);
    return text;
}

void SetText(Engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

} // namespace

void ViceDetailsPanelGameObject::SetVices(std::vector<Simulation::Vice> vices) {
    Vices = std::move(vices);
    DoTranslation();
}

void ViceDetailsPanelGameObject::OnEnabled() {
    // The base class runs first; the hero's list is then drawn at once if there is a world with a
    // hero, without waiting for the next DoUpdate.
    HeroCalculcatedStatsGameObject::OnEnabled();
    if (auto* world = CurrentWorld(); FollowHeroVices && world != nullptr && world->Hero) {
        SetVices(world->Hero->Vices);
    }
}

void ViceDetailsPanelGameObject::DoUpdate(Simulation::Hero& hero) {
    // Without FollowHeroVices the list set earlier stays, and only its words are drawn again.
    if (FollowHeroVices) {
        Vices = hero.Vices;
    }
    DoTranslation();
}

void ViceDetailsPanelGameObject::DoTranslation() {
    // An unset list differs from an empty one: unset leaves the texts as they are, while empty
    // clears and hides the pairs.
    if (!Vices) {
        return;
    }
    // Both lists are cleared in full, because the loop below stops at the shorter one and passes
    // over pairs with a null text.
    for (auto* text : Names) {
        SetText(text, "");
    }
    for (auto* text : Details) {
        SetText(text, "");
    }
    for (std::size_t i = 0; i < Names.size() && i < Details.size(); ++i) {
        Engine::Text* name = Names[i];
        Engine::Text* detail = Details[i];
        if (name == nullptr || detail == nullptr) {
            continue;
        }
        // With four pairs and three vices the fourth pair is hidden; with five vices the fifth has
        // no pair and is not shown. SetActive is called with true as well, so a row hidden earlier
        // comes back when the list grows.
        const bool shown = i < Vices->size();
        name->GetNode().SetActive(shown);
        detail->GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        const auto& vice = (*Vices)[i];
        name->SetText(Tr("VICES", "Vice_Keys", 0, vice.Index));
        if (vice.Overcome) {
            detail->SetText(Tr("VICES", "Overcome"));
            detail->Tint = OvercomeColor;
        } else {
            // The kind of damage picks the sentence, and the vice's amount then takes the place of
            // {Value} in it.
            detail->SetText(WithValue(Tr("VICES", "Vice_Damages", 0, static_cast<int>(vice.ViceDamage)),
                                      "{Value}", Extensions::ToGameStringFormat(vice.Amount)));
            detail->Tint = DamageColor;
        }
    }
}

ViceDetailsPanelGameObject& BuildViceList(Engine::Node& parent, const Theme::Box& box, int columns,
                                          int rows) {
    Engine::Node& list = Theme::Group(parent, box, "Vices");
    auto& vices = list.Add<ViceDetailsPanelGameObject>();
    const float width = box.Size.X / static_cast<float>(columns);
    const float height = box.Size.Y / static_cast<float>(rows);
    // The name takes one line, what the vice does up to two; their lines sit closer than the font's
    // own spacing, so that all three fit the row and a two-line effect stays clear of the next name.
    const float nameHeight = height / 3;
    for (int i = 0; i < columns * rows; ++i) {
        // Rows fill downwards before the next column starts. With three rows, i = 4 gives column 4
        // / 3 = 1 and row 4 % 3 = 1, the second line of the second column. y is negative because
        // offsets count down from the top left corner.
        const float x = static_cast<float>(i / rows) * width;
        const float y = -static_cast<float>(i % rows) * height;
        const auto line = [&](float top, float lineHeight, std::string name) -> Engine::Text& {
            Engine::Text& text = Theme::Label(
                list,
                {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y - top}, .Size = {width - 16, lineHeight}},
                "", Theme::TextStyle::InkBody, std::move(name));
            text.FontSize = Theme::Sizes::Small;
            text.Align = Engine::TextAlign::Left;
            text.Markup = false;
            text.VerticalAlign = Engine::TextVerticalAlign::Top;
            text.LineSpacing = 0.8F;
            return text;
        };
        vices.Names.push_back(&line(0, nameHeight, "ViceName" + std::to_string(i)));
        // The detail starts where the name ends and stops 6 short of the row. In a row 90 high the
        // name takes 30 and the detail 54.
        vices.Details.push_back(&line(nameHeight, height - nameHeight - 6, "ViceDetail" + std::to_string(i)));
    }
    return vices;
}

ViceDetailsPanelGameObject& BuildViceScroll(Engine::Node& parent, const Theme::Box& box, int count) {
    Theme::ScrollArea scroll = Theme::Scroll(parent, box, "Vices");
    scroll.View->GetNode().Add<TextScrollerGameObject>().ScrollRect = scroll.View;
    Engine::Node& content = scroll.Content->GetNode();
    auto& vices = content.Add<ViceDetailsPanelGameObject>();
    for (int i = 0; i < count; ++i) {
        const auto line = [&](std::string name) -> Engine::Text& {
            Engine::Text& text =
                Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {box.Size.X - 20, 40}}, "",
                             Theme::TextStyle::InkBody, std::move(name));
            text.FontSize = Theme::Sizes::Small;
            text.Align = Engine::TextAlign::Left;
            text.ShrinkToFit = false;
            // The preferred width equals the label's own, 20 less than the box: a box 600 wide
            // gives lines of 580. Nothing is offset by row here, unlike in BuildViceList.
            text.GetNode().Add<Engine::LayoutElement>().PreferredWidth = box.Size.X - 20;
            text.Markup = false;
            return text;
        };
        vices.Names.push_back(&line("ViceName" + std::to_string(i)));
        vices.Details.push_back(&line("ViceDetail" + std::to_string(i)));
    }
    return vices;
}

} // namespace Brindlemoor::GameObjects
