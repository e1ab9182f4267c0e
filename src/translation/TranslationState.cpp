#include "translation/TranslationState.h"

#include <stdexcept>

namespace Brindlemoor::Simulation {

void TranslationState::AddChoice(TranslationChoice choice) {
    AddChoice(std::make_shared<TranslationChoice>(std::move(choice)));
}

void TranslationState::AddChoice(std::shared_ptr<TranslationChoice> choice) {
    if (!choice || choice->ReplacementKey.empty()) {
        throw std::invalid_argument(
            "The Replacement Key must be set before a TranslationChoice can be added to a State.");
    }
    const std::string key = choice->ReplacementKey;
    ChoiceMap.Insert(key, std::move(choice));
}

const TranslationChoice* TranslationState::GetChoice(const std::string& key) const {
    const auto* found = ChoiceMap.Find(key);
    return found != nullptr ? found->get() : nullptr;
}

TranslationChoice* TranslationState::GetChoice(const std::string& key) {
    auto* found = ChoiceMap.Find(key);
    return found != nullptr ? found->get() : nullptr;
}

void TranslationState::IncludeState(const TranslationState& other, bool onlyIncludeNamed) {
    for (const auto& [key, choice] : other.ChoiceMap) {
        if (ChoiceMap.Contains(key) || (onlyIncludeNamed && key.find(':') == std::string::npos) ||
            !choice->ConstantValue.empty()) {
            continue;
        }
        ChoiceMap.Insert(key, choice);
    }
}

bool TranslationState::operator==(const TranslationState& other) const {
    if (TranslationKey != other.TranslationKey || ChoiceMap.size() != other.ChoiceMap.size()) {
        return false;
    }
    auto mine = ChoiceMap.begin();
    for (const auto& [key, choice] : other.ChoiceMap) {
        if (mine->first != key || *mine->second != *choice) {
            return false;
        }
        ++mine;
    }
    return true;
}

} // namespace Brindlemoor::Simulation
