/*
 * Loads translation tables from JSON and turns keys into text, picking among variants by index or
 * at random. Direct calls to Translate draw anew each time. For wording that must stay the same,
 * DefineTranslationState draws a choice for the root and for each placeholder reached from it and
 * stores them in a TranslationState, which Translate later expands without drawing again. An
 * absent key is shown as itself, whereas an absent category or a bad index throws, except for
 * remembered choices, which fall back to a text that still exists.
 */
#include "translation/TranslationContainer.h"

#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Brindlemoor::Simulation {

namespace {

using Json = nlohmann::ordered_json;

// Called only with a count above 1, so a single variant uses up no random number.
int DrawIndex(std::size_t count) {
    return Extensions::Rnd().Next(0, static_cast<int>(count));
}

// A text the tables lack shows its key; the miss is logged once a key, so that a screen redrawn
// every frame does not fill the log.
void ReportMissing(std::string_view header, std::string_view key) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> reported;
    std::string entry = "Missing translation: " + std::string(key) + " (" + std::string(header) + ")";
    {
        // The lock covers only the set and is released before the log takes its own. The header is
        // part of the entry, so a key missing from two categories is reported once for each.
        std::lock_guard guard(lock);
        if (!reported.insert(entry).second) {
            return;
        }
    }
    ErrorLog::Instance().Write(entry);
}

// Placeholder keys named Adjective1 and Adjective2 draw from the key Adjective; Item_2 stays as it is.
std::string PlaceholderKey(std::string_view placeholder) {
    // Strips the braces, so the placeholder must have both, as those from FindPlaceholders do.
    std::string key(placeholder.substr(1, placeholder.size() - 2));
    // One digit at most is removed: "Item12" becomes "Item1". A trailing 0 stays, and so does the
    // digit of a two-letter key such as "A1".
    if (key.size() >= 3 && key[key.size() - 2] != '_' && key.back() >= '1' && key.back() <= '9') {
        key.pop_back();
    }
    // With exactly one colon the part before it is dropped, so "x:Name" looks up "Name"; a key
    // with two or more colons is left whole.
    if (const auto colon = key.find(':');
        colon != std::string::npos && key.find(':', colon + 1) == std::string::npos) {
        key = key.substr(colon + 1);
    }
    return key;
}

} // namespace

// Returns the placeholders with their braces, in text order and with repeats: "{A} {B} {A}" gives
// three.
std::vector<std::string> FindPlaceholders(std::string_view text) {
    std::vector<std::string> found;
    std::size_t at = 0;
    while ((at = text.find('{', at)) != std::string_view::npos) {
        const auto close = text.find('}', at + 1);
        // Without a closing brace from here on, no later opening brace can have one either.
        if (close == std::string_view::npos) {
            break;
        }
        const auto newline = text.find('\n', at + 1);
        // A placeholder may not span lines. Only this brace is skipped, so the "{b}" in "{a\n{b}"
        // is still found.
        if (newline != std::string_view::npos && newline < close) {
            ++at;
            continue;
        }
        found.emplace_back(text.substr(at, close - at + 1));
        at = close + 1;
    }
    return found;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty string is found at every position, so the loop would not end.
    if (from.empty()) {
        return;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the searched text is
        // not replaced again: "a" to "aa" turns "aba" into "aabaa".
        at += to.size();
    }
}

// Accepts one sign, at most one point, and commas that follow a digit and precede the point.
// "-1,234.5" and ".5" pass; "", ".", "1.2.3" and "1e5" do not. The spacing of the commas is not
// checked.
bool IsDecimalNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    bool digits = false;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && !point && digits) {
            continue;
        } else {
            return false;
        }
    }
    return digits;
}

std::string TranslationEntry::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        text += (i > 0 ? "," : "") + Texts[i];
    }
    return text + "]";
}

// Two entries with the texts a, b and c give "Key=>[[a,b],[c]]".
std::string TranslationRecord::ToString() const {
    std::string text = Key + "=>[";
    for (std::size_t i = 0; i < Values.size(); ++i) {
        text += (i > 0 ? "," : "") + Values[i].ToString();
    }
    return text + "]";
}

// A record that exists is returned unchanged and initialValue is ignored. A new one starts with a
// single entry holding that one text.
TranslationRecord& TranslationCategory::GetOrCreate(const std::string& key, const std::string& initialValue) {
    if (auto* found = Records.Find(key)) {
        return *found;
    }
    return Records.Insert(
        key, TranslationRecord{.Key = key, .Values = {TranslationEntry{.Texts = {initialValue}}}});
}

// Malformed JSON or an absent field makes the JSON library throw, and no container is returned.
// Only "Index" may be left out.
TranslationContainer TranslationContainer::Parse(std::string_view text) {
    const Json json = Json::parse(text);
    TranslationContainer container;
    for (const auto& categoryJson : json.at("_categories")) {
        TranslationCategory category{.Header = categoryJson.at("Header").get<std::string>()};
        for (const auto& recordJson : categoryJson.at("_records")) {
            TranslationRecord record{.Key = recordJson.at("Key").get<std::string>()};
            for (const auto& entryJson : recordJson.at("Values")) {
                TranslationEntry entry;
                entry.Texts = entryJson.at("Texts").get<std::vector<std::string>>();
                // The default is the entry's position, read before it is appended: a third entry
                // without an index gets 2.
                entry.Index = entryJson.value("Index", static_cast<int>(record.Values.size()));
                record.Values.push_back(std::move(entry));
            }
            // Copied first, because moving the record also moves its Key out from under the other
            // argument.
            const std::string key = record.Key;
            category.Records.Insert(key, std::move(record));
        }
        // Copied for the same reason as the record key above.
        const std::string header = category.Header;
        container.Categories.Insert(header, std::move(category));
    }
    return container;
}

// Writes the same layout that Parse reads, as compact text. The ordered JSON type keeps the fields
// in the sequence given here.
std::string TranslationContainer::ToJson() const {
    Json categories = Json::array();
    for (const auto& [header, category] : Categories) {
        Json records = Json::array();
        for (const auto& [key, record] : category.Records) {
            Json values = Json::array();
            for (const auto& entry : record.Values) {
                values.push_back(Json{{"Texts", entry.Texts}, {"Index", entry.Index}});
            }
            records.push_back(Json{{"Key", key}, {"Values", std::move(values)}});
        }
        categories.push_back(Json{{"Header", header}, {"_records", std::move(records)}});
    }
    return Json{{"_categories", std::move(categories)}}.dump();
}

const TranslationCategory* TranslationContainer::FindCategory(std::string_view header) const {
    return Categories.Find(std::string(header));
}

// Chooses in two steps, first an entry of the record and then a text within it. At each step a
// given index is checked, a missing one is drawn if there are several candidates, and an empty
// list throws. For the entries [a,b] and [c], indexes 0 and 1 give b.
std::string TranslationContainer::Translate(const TranslationCategory& category,
                                            std::string_view translationKey, std::optional<int> entryIndex,
                                            std::optional<int> valueIndex) {
    const TranslationRecord* record = category.Records.Find(std::string(translationKey));
    if (record == nullptr) {
        // An absent key is not an error for the caller: it is logged and shown in place of the
        // text.
        ReportMissing(category.Header, translationKey);
        return std::string(translationKey);
    }
    const auto& entries = record->Values;
    std::size_t entry = 0;
    if (entryIndex) {
        if (*entryIndex < 0 || static_cast<std::size_t>(*entryIndex) >= entries.size()) {
            throw std::invalid_argument("TranslationContainer: Entry Index '" + std::to_string(*entryIndex) +
                                        "' out of range.");
        }
        entry = static_cast<std::size_t>(*entryIndex);
    } else if (entries.size() > 1) {
        // Two calls without indexes may return different wordings; a TranslationState pins them
        // down.
        entry = static_cast<std::size_t>(DrawIndex(entries.size()));
    } else if (entries.empty()) {
        throw std::invalid_argument("TranslationContainer: Entry Index '0' out of range.");
    }
    const auto& texts = entries[entry].Texts;
    std::size_t value = 0;
    if (valueIndex) {
        if (*valueIndex < 0 || static_cast<std::size_t>(*valueIndex) >= texts.size()) {
            throw std::invalid_argument("TranslationContainer: Value Index '" + std::to_string(*valueIndex) +
                                        "' out of range.");
        }
        value = static_cast<std::size_t>(*valueIndex);
    } else if (texts.size() > 1) {
        value = static_cast<std::size_t>(DrawIndex(texts.size()));
    } else if (texts.empty()) {
        throw std::invalid_argument("TranslationContainer: Value Index '0' out of range.");
    }
    return texts[value];
}

std::string TranslationContainer::Translate(std::string_view categoryKey, std::string_view translationKey,
                                            std::optional<int> entryIndex,
                                            std::optional<int> valueIndex) const {
    const TranslationCategory* category = FindCategory(categoryKey);
    // Unlike an absent key, an absent category throws.
    if (category == nullptr) {
        throw std::invalid_argument("TranslationContainer: Category '" + std::string(categoryKey) +
                                    "' doesn't exist.");
    }
    return Translate(*category, translationKey, entryIndex, valueIndex);
}

// The first category in table order that holds the key wins. When none does, the key is returned
// without a log entry.
std::string TranslationContainer::TranslateAnywhere(std::string_view translationKey,
                                                    std::optional<int> entryIndex,
                                                    std::optional<int> valueIndex) const {
    const std::string key(translationKey);
    for (const auto& [header, category] : Categories) {
        if (category.Records.Contains(key)) {
            return Translate(category, translationKey, entryIndex, valueIndex);
        }
    }
    return key;
}

std::string TranslationContainer::TranslateWithReplacements(std::string_view categoryKey,
                                                            std::string_view key,
                                                            std::optional<int> entryIndex,
                                                            std::optional<int> valueIndex,
                                                            const Replacements& replacements) const {
    // Replacements are a flat list of pairs, so an odd count means a half pair. It is refused
    // before any variant is drawn.
    if (replacements.size() % 2 != 0) {
        throw std::invalid_argument(
            "TranslationContainer: Number of replacement arguments must be divisible by 2 "
            "where i = Replacement key, i + 1 = Translation key");
    }
    return DoReplacements(categoryKey, Translate(categoryKey, key, entryIndex, valueIndex), replacements);
}

// The pairs are applied in order, each to the result of the ones before, so a later pair can also
// change text that an earlier one brought in. The first half of a pair is matched exactly as
// given; no braces are added.
std::string TranslationContainer::DoReplacements(std::string_view categoryKey, std::string text,
                                                 const Replacements& replacements) const {
    for (std::size_t i = 0; i + 1 < replacements.size(); i += 2) {
        const std::string& value = replacements[i + 1];
        std::string replacement;
        // Numbers go in as they are, without a look-up.
        if (IsDecimalNumber(value)) {
            replacement = value;
        } else {
            // A value may be a plain word rather than a key: look it up without reporting a miss.
            const TranslationCategory* category = FindCategory(categoryKey);
            if (category == nullptr) {
                throw std::invalid_argument("TranslationContainer: Category '" + std::string(categoryKey) +
                                            "' doesn't exist.");
            }
            replacement = category->Records.Contains(value) ? Translate(*category, value) : value;
            // An empty text gives all the tables a turn in their own order; if none holds the key,
            // the value itself comes back.
            if (replacement.empty()) {
                replacement = TranslateAnywhere(value);
            }
        }
        ReplaceAll(text, replacements[i], replacement);
    }
    return text;
}

// Draws the variant but returns its indexes rather than its text, so that it can be stored and
// rendered later. The named category is tried first, then the others in table order.
TranslationChoice TranslationContainer::ChooseTranslation(std::string_view categoryKey,
                                                          std::string_view translationKey) const {
    TranslationChoice choice{.TranslationKey = std::string(translationKey)};
    const std::string key(translationKey);
    const TranslationCategory* found = FindCategory(categoryKey);
    if (found == nullptr || !found->Records.Contains(key)) {
        // Forgets a category that exists but lacks the key; otherwise it would be mistaken for a
        // hit after the loop.
        found = nullptr;
        for (const auto& [header, category] : Categories) {
            if (category.Records.Contains(key)) {
                found = &category;
                break;
            }
        }
    }
    if (found == nullptr) {
        // Marks a key found in no table. Rendering such a choice gives the key itself.
        choice.CategoryKey = "NONE";
        return choice;
    }
    const TranslationRecord& record = *found->Records.Find(key);
    std::size_t entry = 0;
    if (record.Values.size() > 1) {
        entry = static_cast<std::size_t>(DrawIndex(record.Values.size()));
    }
    if (!record.Values.empty()) {
        choice.EntryIndex = record.Values[entry].Index;
        const auto& texts = record.Values[entry].Texts;
        // The index counts within the drawn entry only. A lone text needs no draw.
        choice.ValueIndex = texts.size() <= 1 ? 0 : DrawIndex(texts.size());
    }
    choice.CategoryKey = found->Header;
    return choice;
}

// Walks the text of a choice, draws a choice for each placeholder not yet in the state, and then
// does the same for the text of that new choice. The state thus ends up with what the later
// rendering needs.
void TranslationContainer::AddAllChoicesForChoice(std::string_view categoryKey,
                                                  const TranslationChoice& choice, TranslationState& state,
                                                  const Replacements& constants) const {
    for (std::size_t i = 0; i + 1 < constants.size(); i += 2) {
        const std::string key = "@@" + constants[i] + "@@";
        // Each level of the recursion passes the same constants again, so a present one is updated
        // rather than added twice.
        if (TranslationChoice* existing = state.GetChoice(key)) {
            existing->ConstantValue = constants[i + 1];
        } else {
            state.AddChoice(TranslationChoice{.ReplacementKey = key, .ConstantValue = constants[i + 1]});
        }
    }
    std::string text = Translate(choice);
    // Constants go in before placeholders are sought, because they can be part of a placeholder's
    // name: with Type as Sword, "{@@Type@@Name}" becomes "{SwordName}" and is drawn and stored
    // under that name.
    for (std::size_t i = 0; i + 1 < constants.size(); i += 2) {
        ReplaceAll(text, "@@" + constants[i] + "@@", constants[i + 1]);
    }
    for (const auto& placeholder : FindPlaceholders(text)) {
        // A placeholder that already has a choice keeps it, so repeats share one wording.
        if (state.GetChoice(placeholder) != nullptr) {
            continue;
        }
        TranslationChoice next = ChooseTranslation(categoryKey, PlaceholderKey(placeholder));
        next.ReplacementKey = placeholder;
        // Stored before descending: if the text for "{A}" contains "{A}" again, the check above
        // finds it and the recursion ends.
        state.AddChoice(next);
        AddAllChoicesForChoice(categoryKey, next, state, constants);
    }
}

void TranslationContainer::DefineTranslationState(TranslationState& state, std::string_view categoryKey,
                                                  std::string_view translationKey,
                                                  const Replacements& constants) const {
    state.TranslationKey = translationKey;
    TranslationChoice root = ChooseTranslation(categoryKey, translationKey);
    // The root is filed under the translation key itself, without braces, since Translate asks the
    // state for it by that name.
    root.ReplacementKey = translationKey;
    state.AddChoice(root);
    AddAllChoicesForChoice(categoryKey, root, state, constants);
}

std::string TranslationContainer::Translate(const TranslationChoice& choice) const {
    // Only a choice that is neither unknown nor a constant needs the tables.
    if (choice.CategoryKey == "NONE") {
        return choice.TranslationKey;
    }
    if (!choice.ConstantValue.empty()) {
        return choice.ConstantValue;
    }
    try {
        return Translate(choice.CategoryKey, choice.TranslationKey, choice.EntryIndex, choice.ValueIndex);
    } catch (const std::invalid_argument& failure) {
        // A remembered choice that the current tables lack (an older or newer table): show the first
        // variant, else the key, rather than failing wherever the text is drawn.
        ErrorLog::Instance().Write(std::string("TranslationContainer: ") + failure.what() + " (" +
                                   choice.CategoryKey + "/" + choice.TranslationKey + ")");
        // The failure may be an absent category or an index out of range, so the category is
        // looked up afresh. An absent key does not lead here, because the call above already
        // answers it with the key.
        const TranslationCategory* category = FindCategory(choice.CategoryKey);
        const TranslationRecord* record =
            category != nullptr ? category->Records.Find(choice.TranslationKey) : nullptr;
        if (record == nullptr || record->Values.empty()) {
            return choice.TranslationKey;
        }
        // The remembered entry when it still exists (its wording fits the item), else the first one.
        const bool entryExists =
            choice.EntryIndex >= 0 && static_cast<std::size_t>(choice.EntryIndex) < record->Values.size();
        const auto& entry = record->Values[entryExists ? static_cast<std::size_t>(choice.EntryIndex) : 0];
        // The remembered text index is given up: entry 1 with text 4, where only two texts are
        // left, shows the first text of entry 1.
        return entry.Texts.empty() ? choice.TranslationKey : entry.Texts.front();
    }
}

// Expands the root's text with the remembered choices. Their stored indexes are passed on, so
// nothing is drawn and the same state gives the same text while the tables stay the same.
std::string TranslationContainer::Translate(const TranslationState& state) const {
    const TranslationChoice* root = state.GetChoice(state.TranslationKey);
    // The state must have been filled first, as DefineTranslationState does.
    if (root == nullptr) {
        throw std::invalid_argument("TranslationContainer: the state holds no choice for '" +
                                    state.TranslationKey + "'");
    }
    OrderedMap<std::string, std::string> texts;
    OrderedMap<std::string, std::string> constants;
    for (const auto& [key, choice] : state.Choices()) {
        // A numeric key is its own text, which avoids a look-up and a report of a miss.
        texts.Insert(key,
                     IsDecimalNumber(choice->TranslationKey) ? choice->TranslationKey : Translate(*choice));
        if (!choice->ConstantValue.empty()) {
            constants.Insert(key, choice->ConstantValue);
        }
    }
    // A copy, because the text is rewritten below while the map must keep the original. Choices()
    // has to list the root under this key.
    std::string text = *texts.Find(state.TranslationKey);
    // A numeric root goes through Translate after all, so a constant or a table text takes
    // precedence over the bare number.
    if (IsDecimalNumber(root->TranslationKey)) {
        text = Translate(*root);
    }
    // An inserted text can bring in placeholders of its own, which the next pass handles. If "{A}
    // fox" has A as "{B} quick" and B as "very", pass one gives "{B} quick fox", pass two "very
    // quick fox", and pass three finds nothing and stops. The limit ends texts that refer to
    // themselves.
    for (int pass = 0; pass < MaximumRenderPasses; ++pass) {
        auto placeholders = FindPlaceholders(text);
        if (placeholders.empty()) {
            break;
        }
        // Each distinct placeholder once: every occurrence is replaced together.
        std::vector<std::string> seen;
        std::erase_if(placeholders, [&seen](const std::string& placeholder) {
            if (std::find(seen.begin(), seen.end(), placeholder) != seen.end()) {
                return true;
            }
            seen.push_back(placeholder);
            return false;
        });
        for (const auto& placeholder : placeholders) {
            // Tested before each replacement, since a single pass can make the text grow several
            // times.
            if (text.size() > MaximumRenderedLength) {
                break;
            }
            if (const std::string* mapped = texts.Find(placeholder)) {
                ReplaceAll(text, placeholder, *mapped);
                continue;
            }
            std::string key = placeholder;
            const std::string* mapped = nullptr;
            // The stored texts still carry constant markers inside placeholder names, while the
            // choices were filed under the filled-in names. The constants are applied one after
            // another to the same key until it matches: "{@@Type@@Name}" turns into "{SwordName}".
            for (const auto& [constantKey, value] : constants) {
                ReplaceAll(key, constantKey, value);
                if ((mapped = texts.Find(key)) != nullptr) {
                    break;
                }
            }
            // Without a match the bare name is shown, so "{Foo}" becomes "Foo". Losing the braces
            // also keeps the next pass from finding it again.
            ReplaceAll(text, placeholder,
                       mapped != nullptr ? std::string_view(*mapped)
                                         : std::string_view(placeholder).substr(1, placeholder.size() - 2));
        }
        // A text that expands into itself would otherwise double with every pass.
        if (text.size() > MaximumRenderedLength) {
            text.resize(MaximumRenderedLength);
            break;
        }
    }
    return text;
}

} // namespace Brindlemoor::Simulation
