/*
 * Builds a translation container from plain records and hands it to the translation manager for as
 * long as an InstalledTables object lives. Tests read the installed tables back through the same
 * manager, so the state is shared by the whole process.
 */
#pragma once
// Small translation tables installed as the game's current ones for the life of a test.

#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Testing {

struct TextRecord {
    std::string Category;
    std::string Key;
    // Entries, each a list of variant texts.
    std::vector<std::vector<std::string>> Entries;
};

inline std::unique_ptr<Simulation::TranslationContainer> MakeTables(const std::vector<TextRecord>& records) {
    auto tables = std::make_unique<Simulation::TranslationContainer>();
    for (const TextRecord& record : records) {
        Simulation::TranslationCategory* category = tables->Categories.Find(record.Category);
        // Records that share a category are gathered under one entry; its header is set only when
        // the first of them arrives.
        if (category == nullptr) {
            category = &tables->Categories.Insert(record.Category, {.Header = record.Category});
        }
        Simulation::TranslationRecord made{.Key = record.Key};
        for (const auto& texts : record.Entries) {
            // The size is read before the push, so entries are numbered from 0 in the order given.
            made.Values.push_back({.Texts = texts, .Index = static_cast<int>(made.Values.size())});
        }
        category->Records.Insert(record.Key, std::move(made));
    }
    return tables;
}

class InstalledTables {
public:
    explicit InstalledTables(const std::vector<TextRecord>& records) {
        Managers::TranslationManager::Instance().SetTranslator(MakeTables(records));
    }
    // Clears the translator instead of restoring an earlier one, so two of these objects should
    // not overlap.
    ~InstalledTables() { Managers::TranslationManager::Instance().SetTranslator(nullptr); }
    InstalledTables(const InstalledTables&) = delete;
    InstalledTables& operator=(const InstalledTables&) = delete;

    static const Simulation::TranslationContainer& Tables() {
        return *Managers::TranslationManager::Instance().Translator();
    }
};

} // namespace Brindlemoor::Testing
