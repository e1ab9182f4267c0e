/*
 * Builds the catalogue of vices and draws random lists from it. Initialize sets the bounds of the
 * draw and calls CreateVices, so it has to run before GetRandomListOfVices can offer anything. A
 * definition's Index is its position in the catalogue, and callers use the same number to say
 * which vices to leave out.
 */
#include "rules/ViceManager.h"

#include "simulation/quests/QuestRuleSources.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

constexpr int LevelsPerKind = 20;

// Two decimals, halves to even.
double RoundToHundredths(double value) {
    // For example, 0.125 becomes 12.5, then 12, and so 0.12, while 0.375 becomes 37.5, then 38,
    // and so 0.38.
    return Extensions::RoundHalfEven(value * 100) / 100;
}

} // namespace

FrameTask ViceManager::LoadResourcesAsync() {
    co_await NextFrame{};
}

void ViceManager::Initialize() {
    MinVicesToSelect = 5;
    MaxVicesToSelect = 10;
    CreateVices();
    // The size is read when the function is called, so a later CreateVices is reflected without
    // registering again.
    QuestRuleSources::Instance().ViceDefinitionCount = [this] { return ViceDefinitions.size(); };
}

void ViceManager::CreateVices() {
    std::vector<ViceDefinition> list;
    list.reserve(EnumCount<ViceDamage>() * LevelsPerKind);
    for (const ViceDamage kind : EnumValues<ViceDamage>()) {
        for (int level = 1; level <= LevelsPerKind; ++level) {
            // Single precision as the catalogue has always used; every value is exact.
            const auto amount = static_cast<double>(static_cast<float>(level) * 1.5F);
            // Minimum and maximum are equal, so a level has one fixed amount: level 1 gives 1.5,
            // level 7 gives 10.5 and level 20 gives 30.
            list.push_back(CreateViceDefinition(kind, amount, amount));
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Numbered across all kinds: level 5 of the third kind gets 2 * 20 + 4 = 44. Changing the
        // order of kinds or the number of levels changes what a stored index refers to.
        list[i].Index = static_cast<int>(i);
    }
    ViceDefinitions = std::move(list);
}

ViceDefinition ViceManager::CreateViceDefinition(ViceDamage viceDamage, double minAmount, double maxAmount) {
    return ViceDefinition{
        .Index = 0, .ViceDamage = viceDamage, .MinAmount = minAmount, .MaxAmount = maxAmount};
}

std::vector<Vice> ViceManager::GetRandomListOfVices(const std::vector<int>& vicesOvercome,
                                                    std::optional<int> vicesToSelectOverride) const {
    CryptoRandom& random = Extensions::Rnd();
    // As a set, repeated indices do no harm, and an index outside the catalogue matches nothing.
    const std::unordered_set<int> overcome(vicesOvercome.begin(), vicesOvercome.end());
    std::vector<const ViceDefinition*> candidates;
    for (const ViceDefinition& definition : ViceDefinitions) {
        if (!overcome.contains(definition.Index)) {
            candidates.push_back(&definition);
        }
    }
    // The upper bound of Next is exclusive, hence the + 1. An override of zero or less gives an
    // empty list.
    const int count =
        vicesToSelectOverride ? *vicesToSelectOverride : random.Next(MinVicesToSelect, MaxVicesToSelect + 1);
    std::vector<Vice> vices;
    // Ends early when the candidates run out: a count of 8 with 3 left yields 3 vices.
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const auto pick = static_cast<std::size_t>(random.Next(0, static_cast<int>(candidates.size())));
        const ViceDefinition& definition = *candidates[pick];
        vices.push_back(Vice{
            .Index = definition.Index,
            .ViceDamage = definition.ViceDamage,
            .Amount =
                RoundToHundredths(Extensions::NextDouble(random, definition.MinAmount, definition.MaxAmount)),
            .Overcome = false,
        });
        // A drawn definition leaves the pool, so one list cannot hold it twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::ranges::stable_sort(vices, {}, &Vice::Amount);
    return vices;
}

} // namespace Brindlemoor::Managers
