#pragma once
// Remembered random choices that keep a generated text (an item's name, a story) the same across
// saving, loading and changes of language: only keys and indexes are kept.

#include "support/OrderedMap.h"

#include <memory>
#include <string>

namespace Brindlemoor::Simulation {

struct TranslationChoice {
    std::string CategoryKey;    // "NONE" when the key was found nowhere
    std::string ReplacementKey; // the root key, a placeholder with braces, or "@@Name@@"
    std::string TranslationKey;
    std::string ConstantValue;
    int EntryIndex = 0;
    int ValueIndex = 0;

    bool operator==(const TranslationChoice&) const = default;
};

class TranslationState {
public:
    std::string TranslationKey;

    // Stores the choice under its ReplacementKey, replacing any choice there.
    void AddChoice(TranslationChoice choice);
    void AddChoice(std::shared_ptr<TranslationChoice> choice);
    [[nodiscard]] const TranslationChoice* GetChoice(const std::string& key) const;
    [[nodiscard]] TranslationChoice* GetChoice(const std::string& key);
    // Takes over another state's choices (sharing them) that this one lacks; with onlyIncludeNamed
    // only keys holding ':'; never constants.
    void IncludeState(const TranslationState& other, bool onlyIncludeNamed);

    [[nodiscard]] const OrderedMap<std::string, std::shared_ptr<TranslationChoice>>& Choices() const {
        return ChoiceMap;
    }

    bool operator==(const TranslationState& other) const;

private:
    OrderedMap<std::string, std::shared_ptr<TranslationChoice>> ChoiceMap;
};

} // namespace Brindlemoor::Simulation
