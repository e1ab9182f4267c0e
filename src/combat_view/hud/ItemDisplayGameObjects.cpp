/*
 * Turns one equippable item into the texts, picture and rune sockets of an item panel. A text
 * widget stores the item in SetItem and goes on through DoTranslation to its own Draw, so a new
 * item, a hero update and a language change end in the same redraw. DoUpdate feeds the stored item
 * back into SetItem. Bonus lists are built line by line with a trailing newline, and Finish strips
 * the last one before the text is set. The picture and the sockets have their own SetItem and do
 * not pass through Draw.
 */
#include "combat_view/hud/ItemDisplayGameObjects.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"
#include "translation/TranslationState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// Fetched anew at each redraw rather than kept; callers test it for null before use.
const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

// The value is the number of a category enumerator, so renumbering those enums changes which
// translation is asked for. Without a translator the result is empty, with no newline either, so a
// whole list collapses to an empty text.
std::string Line(std::string_view category, std::string_view key, int value,
                 const Simulation::Replacements& pairs) {
    const auto* translator = Translator();
    return translator == nullptr
               ? std::string()
               : translator->TranslateWithReplacements(category, key, 0, value, pairs) + "\n";
}

// Takes the lines by value because it trims them and then moves them into the text. An empty list
// clears the text.
void Finish(Engine::Text& text, std::string lines) {
    Extensions::RemoveLastNewLine(lines);
    text.SetText(std::move(lines));
}

void StyleForItem(Engine::Text& text, const Simulation::EquippableItem* item) {
    UIHelpers::StyleTextForItem(text, item);
}

} // namespace

// SetItem takes its pointer by value, so the copy made here keeps the item alive while Item is
// overwritten with it. Without an item nothing is redrawn.
void ItemDisplayGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    if (Item) {
        SetItem(Item);
    }
}

// ---- texts ----

Engine::Text* ItemTextGameObject::OwnText() const {
    return GetNode().Get<Engine::Text>();
}

// The item must be stored before the redraw, since Draw reads it from Item. A null item is stored
// as well, and each Draw decides whether that clears its text or leaves it as it was.
void ItemTextGameObject::SetItem(std::shared_ptr<Simulation::EquippableItem> item) {
    Item = std::move(item);
    DoTranslation();
}

void ItemTextGameObject::DoTranslation() {
    if (Engine::Text* text = OwnText()) {
        Draw(*text);
    }
}

void ItemNameTextGameObject::Draw(Engine::Text& text) {
    const auto* translator = Translator();
    if (!Item || translator == nullptr) {
        return;
    }
    // An item without a name state gets an empty name, to which the rodent suffix may still be
    // added.
    std::string name = Item->NameTranslationState ? translator->Translate(*Item->NameTranslationState) : "";
    if (Item->IsRodentTypeSpecific) {
        // Joined without a separator, so any space before the suffix has to come from the
        // translation itself.
        name += translator->Translate("ITEMS", "Rodent_Specific", 0, static_cast<int>(Item->RodentType));
    }
    text.SetText(name);
    StyleForItem(text, Item.get());
}

void ItemLevelTextGameObject::Draw(Engine::Text& text) {
    const auto* translator = Translator();
    if (!Item || translator == nullptr) {
        return;
    }
    text.SetText(
        translator->TranslateWithReplacements("UI", "Text_Item_Level", {"{Level}", Number(Item->Level)}));
    StyleForItem(text, Item.get());
}

void ItemQualityTextGameObject::Draw(Engine::Text& text) {
    const auto* translator = Translator();
    if (!Item || translator == nullptr) {
        return;
    }
    text.SetText(translator->Translate("UI", "Text_Item_Qualities", 0, static_cast<int>(Item->Quality)));
    StyleForItem(text, Item.get());
}

// Runs to the end without an item too: no lines are gathered, the text is cleared and the styling
// receives a null pointer.
void ItemStatsTextGameObject::Draw(Engine::Text& text) {
    std::string lines;
    if (Item) {
        for (const auto& bonus : Item->MainBonuses) {
            lines += Line("ITEMS", "Text_Item_Bonus", static_cast<int>(bonus.Category),
                          {"{Value}", Number(bonus.Amount)});
        }
    }
    Finish(text, lines);
    StyleForItem(text, Item.get());
}

void ItemSecondaryBonusTextGameObject::Draw(Engine::Text& text) {
    if (!Item) {
        return;
    }
    std::string lines;
    // Secondary bonuses win: special effects are listed only when there are none. Both branches
    // set tint, size and spacing in full, because the same text may have shown the other kind for
    // the previous item.
    if (!Item->SecondaryBonuses.empty()) {
        text.Tint = {1, 1, 1, 1};
        text.FontSize = 16;
        text.LineSpacing = 1.2F;
        for (const auto& bonus : Item->SecondaryBonuses) {
            lines += Line("ITEMS", "Text_Item_Secondary_Bonus", static_cast<int>(bonus.Category),
                          {"{Value}", Number(bonus.Amount)});
        }
    } else {
        text.Tint = {0.5F, 1, 1, 1};
        text.FontSize = 20;
        text.LineSpacing = 1.5F;
        for (const auto& effect : Item->SpecialEffects) {
            // Offers the exact and the whole amount, so a translation can pick either: 2.4 is
            // passed as 2.4 and as 2.
            lines += Line("ITEMS", "Text_Item_Special_Effects", static_cast<int>(effect.Category),
                          {"{Value}", Number(effect.Amount), "{Rounded}",
                           Number(Extensions::RoundHalfEven(effect.Amount))});
        }
    }
    Finish(text, lines);
}

void ItemStoryTextGameObject::Draw(Engine::Text& text) {
    // Cleared first, so that every early return below leaves an empty text and not the previous
    // item's story.
    text.SetText("");
    const auto* translator = Translator();
    if (!Item || !Item->StoryTranslationState || Item->StoryTranslationState->Choices().empty() ||
        translator == nullptr) {
        return;
    }
    // A story that cannot be rendered is left out rather than shown broken.
    try {
        text.SetText(translator->Translate(*Item->StoryTranslationState));
    } catch (const std::exception&) {
        text.SetText("");
    }
}

void ItemSymbolsTextGameObject::Draw(Engine::Text& text) {
    text.SetText("");
    const Simulation::RuneRecipe* recipe = Item ? Item->CompletedRecipe() : nullptr;
    if (recipe == nullptr) {
        return;
    }
    // Recipe amounts count per item level: an amount of 0.25 on a level 10 item gives 2.5.
    const double level = Item->Level;
    std::string lines;
    for (const auto& bonus : recipe->MainBonuses) {
        double value = level * bonus.Amount;
        // Main bonuses of the ring category are shown as whole numbers; the other categories keep
        // their fraction.
        if (bonus.Category == Simulation::EquipSlot::Ring) {
            value = Extensions::RoundHalfEven(value);
        }
        lines +=
            Line("ITEMS", "Text_Item_Bonus", static_cast<int>(bonus.Category), {"{Value}", Number(value)});
    }
    for (const auto& bonus : recipe->SecondaryBonuses) {
        lines += Line("ITEMS", "Text_Item_Secondary_Bonus", static_cast<int>(bonus.Category),
                      {"{Value}", Number(level * bonus.Amount)});
    }
    for (const auto& effect : recipe->SpecialEffects) {
        // The cap is applied before rounding, so both placeholders respect it: level 20 times 0.5
        // is 10, which a Max of 8 cuts to 8.
        const double value = std::min(level * effect.Amount, effect.Max);
        lines += Line("ITEMS", "Text_Item_Special_Effects", static_cast<int>(effect.Category),
                      {"{Value}", Number(value), "{Rounded}", Number(Extensions::RoundHalfEven(value))});
    }
    Finish(text, lines);
}

// ---- the picture ----

void ItemImageGameObject::SetItem(std::shared_ptr<Simulation::EquippableItem> item) {
    Item = std::move(item);
    if (Image == nullptr) {
        Image = GetNode().Get<Engine::Image>();
    }
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/equipment_2");
    // Checked before the item is looked at, so a missing or empty sheet throws even for a null
    // item. Past this point frame 0 is known to exist, which the fallback below needs.
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find item sprites");
    }
    if (Image == nullptr || !Item) {
        return;
    }
    const int index = Item->ImageIndex;
    // Zero, negative and too large indices fall back to the first frame: with 50 frames, 49 is
    // used as it is and 50 becomes 0.
    Image->Picture = sheet->Frame(
        index > 0 && static_cast<std::size_t>(index) < sheet->Count() ? static_cast<std::size_t>(index) : 0);
    Image->SetNativeSize();
    // A factor below 0.25 counts as not set and gives full size: 0.2 becomes 1, while 0.25 stays.
    // Setting the scale here also undoes an earlier Hide.
    Image->GetNode().LocalScale =
        ScaleFactor < 0.25F ? Engine::Vec2{1, 1} : Engine::Vec2{ScaleFactor, ScaleFactor};
}

// Changes only the scale. Item stays, so the next SetItem with an item, including the one from
// DoUpdate, gives the picture its size back.
void ItemImageGameObject::Hide() {
    if (auto* image = GetNode().Get<Engine::Image>()) {
        image->GetNode().LocalScale = {0, 0};
    }
}

// ---- the sockets ----

void ItemSymbolsPanelGameObject::AddEvents(Simulation::Hero& hero) {
    HeroCalculcatedStatsGameObject::AddEvents(hero);
    if (auto& world = Managers::GameWorldManager::Instance().GameWorld) {
        // Rune changes are an event of the world, so they need their own connection. The lambda
        // captures this, so the connection must not outlive the widget.
        HeroSubscriptions += world->RunesChanged.Connect([this](Simulation::GameWorld&) { ShowSockets(); });
    }
}

void ItemSymbolsPanelGameObject::SetItem(std::shared_ptr<Simulation::EquippableItem> item) {
    Item = std::move(item);
    ShowSockets();
}

void ItemSymbolsPanelGameObject::ShowSockets() {
    if (!Item) {
        return;
    }
    // All sockets are hidden first, because the previous item may have had more of them.
    for (Engine::Image* image : SlotImages) {
        if (image != nullptr) {
            image->GetNode().SetActive(false);
        }
    }
    const int sockets = Item->RuneSlots;
    if (sockets <= 0) {
        return;
    }
    // Centres the row on 0: one socket sits at 0, two at -32 and 32, three at -64, 0 and 64. The
    // step is in the loop header, so a missing image leaves its gap and the others keep their
    // places.
    float x = -(64.0F * static_cast<float>(sockets) - 64) / 2;
    for (int i = 0; i < sockets; ++i, x += 64) {
        const auto index = static_cast<std::size_t>(i);
        Engine::Image* image = index < SlotImages.size() ? SlotImages[index] : nullptr;
        if (image == nullptr) {
            continue;
        }
        image->GetNode().SetActive(true);
        image->Rectangle().SetAnchoredPosition({x, 0});
        Engine::Text* text = index < SlotTexts.size() ? SlotTexts[index] : nullptr;
        // Runes fill the sockets from the left: with three sockets and two runes, the first two
        // are filled and the third gets the empty picture and a blank text.
        const bool filled = index < Item->RunesInserted.size();
        image->Picture = filled ? Filled : Empty;
        if (text != nullptr) {
            text->SetText(filled ? std::string(EnumName(Item->RunesInserted[index])) : "");
        }
    }
}

void ItemSymbolsPanelGameObject::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    // Once the runes form a completed recipe a click does nothing. The callback is tested as well,
    // since calling an empty std::function throws.
    if (SymbolPanel && Item && Item->CompletedRecipe() == nullptr) {
        SymbolPanel();
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
