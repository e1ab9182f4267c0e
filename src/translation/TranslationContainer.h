#pragma once
// The translated texts of the current language: categories of records, each record a list of entries,
// each entry a list of variant texts. Texts may hold placeholders in braces, filled by the caller or
// from a remembered TranslationState.

#include "support/OrderedMap.h"
#include "translation/TranslationState.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindlemoor::Simulation {

struct TranslationEntry {
    std::vector<std::string> Texts;
    int Index = 0;

    // "[a,b]"
    [[nodiscard]] std::string ToString() const;
};

struct TranslationRecord {
    std::string Key;
    std::vector<TranslationEntry> Values;

    // "Key=>[[a,b],[c]]"
    [[nodiscard]] std::string ToString() const;
};

struct TranslationCategory {
    std::string Header;
    OrderedMap<std::string, TranslationRecord> Records;

    // The record under key; made with one entry of the one text initialValue when there is none.
    TranslationRecord& GetOrCreate(const std::string& key, const std::string& initialValue);
    [[nodiscard]] const std::string& ToString() const { return Header; }
};

// Placeholder-replacement pairs: {"{Value}", "12", "{Item}", "Sword"}.
using Replacements = std::vector<std::string>;

class TranslationContainer {
public:
    // Parses the baked tables; a later category or record with the same name replaces the earlier
    // one in its place. Throws on text that is not such a table.
    static TranslationContainer Parse(std::string_view json);
    // The baked form, in file order.
    [[nodiscard]] std::string ToJson() const;

    OrderedMap<std::string, TranslationCategory> Categories;

    [[nodiscard]] std::string Translate(std::string_view categoryKey, std::string_view translationKey,
                                        std::optional<int> entryIndex = std::nullopt,
                                        std::optional<int> valueIndex = std::nullopt) const;
    // In the first category, in file order, that holds the key; the key itself when none does.
    [[nodiscard]] std::string TranslateAnywhere(std::string_view translationKey,
                                                std::optional<int> entryIndex = std::nullopt,
                                                std::optional<int> valueIndex = std::nullopt) const;
    [[nodiscard]] static std::string Translate(const TranslationCategory& category,
                                               std::string_view translationKey,
                                               std::optional<int> entryIndex = std::nullopt,
                                               std::optional<int> valueIndex = std::nullopt);

    [[nodiscard]] std::string TranslateWithReplacements(std::string_view categoryKey, std::string_view key,
                                                        std::optional<int> entryIndex,
                                                        std::optional<int> valueIndex,
                                                        const Replacements& replacements) const;
    [[nodiscard]] std::string TranslateWithReplacements(std::string_view categoryKey, std::string_view key,
                                                        const Replacements& replacements) const {
        return TranslateWithReplacements(categoryKey, key, std::nullopt, std::nullopt, replacements);
    }
    [[nodiscard]] std::string DoReplacements(std::string_view categoryKey, std::string text,
                                             const Replacements& replacements) const;

    // ---- remembered texts ----
    [[nodiscard]] TranslationChoice ChooseTranslation(std::string_view categoryKey,
                                                      std::string_view translationKey) const;
    void DefineTranslationState(TranslationState& state, std::string_view categoryKey,
                                std::string_view translationKey, const Replacements& constants = {}) const;
    void AddAllChoicesForChoice(std::string_view categoryKey, const TranslationChoice& choice,
                                TranslationState& state, const Replacements& constants) const;
    [[nodiscard]] std::string Translate(const TranslationChoice& choice) const;
    [[nodiscard]] std::string Translate(const TranslationState& state) const;

    [[nodiscard]] const TranslationCategory* FindCategory(std::string_view header) const;

    // Rendering a remembered state stops growing its text past this length.
    static constexpr std::size_t MaximumRenderedLength = 20000;
    static constexpr int MaximumRenderPasses = 500;
};

// The placeholders of a text, braces included, in order: each is the shortest "{...}" on one line.
std::vector<std::string> FindPlaceholders(std::string_view text);
// Every occurrence of `from` in text replaced by `to`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// True for texts such as "12", "-3.5" or "1,000".
bool IsDecimalNumber(std::string_view text);

} // namespace Brindlemoor::Simulation
