#include "translation/TranslationManager.h"

#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <stdexcept>

namespace Brindlemoor::Managers {

bool TranslationManager::LoadResources(std::string_view language) {
    auto text = TextAssets::LoadText(AssetPath(language));
    TranslationJson = text.value_or(std::string{});
    return text.has_value();
}

FrameTask TranslationManager::LoadResourcesAsync(std::string language) {
    co_await NextFrame{};
    LoadResources(language);
}

void TranslationManager::Initialize() {
    try {
        if (TranslationJson.empty()) {
            throw std::logic_error(
                "TranslationManager: Must call LoadResources or LoadResourcesAsync before Initialize");
        }
        auto parsed = std::make_unique<Simulation::TranslationContainer>(
            Simulation::TranslationContainer::Parse(TranslationJson));
        Container = std::move(parsed);
        TranslationJson.clear();
    } catch (const std::exception& failure) {
        ExceptionManager::HandleException("TranslationManager.Initialize", failure);
    }
}

} // namespace Brindlemoor::Managers
