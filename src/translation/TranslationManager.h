#pragma once
// Owns the translation tables of the current language ("Data/translations_" + language code).

#include "support/FrameTasks.h"
#include "support/Singleton.h"
#include "translation/TranslationContainer.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brindlemoor::Managers {

class TranslationManager : public Singleton<TranslationManager> {
public:
    // Reads the tables at once and keeps their text for Initialize; false when there are none.
    bool LoadResources(std::string_view language);
    // The same, as a task stepped once a frame.
    FrameTask LoadResourcesAsync(std::string language);
    // Parses the kept text into a new container. A failure is reported and keeps the old one.
    void Initialize();

    // The current tables; null before the first successful Initialize.
    [[nodiscard]] const Simulation::TranslationContainer* Translator() const { return Container.get(); }
    void SetTranslator(std::unique_ptr<Simulation::TranslationContainer> container) {
        Container = std::move(container);
    }

    static std::string AssetPath(std::string_view language) {
        return "Data/translations_" + std::string(language);
    }

private:
    std::string TranslationJson;
    std::unique_ptr<Simulation::TranslationContainer> Container;
};

} // namespace Brindlemoor::Managers
