#pragma once
// The stable sort of lanes and the corridor view: an insertion sort, because the lists are short and
// nearly sorted every frame, and because it allocates nothing.

#include <cstddef>
#include <vector>

namespace Brindlemoor::Simulation {

template <class T, class Key> void StableSortBy(std::vector<T>& list, Key key) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        T item = list[i];
        const auto itemKey = key(item);
        std::size_t j = i;
        while (j > 0 && key(list[j - 1]) > itemKey) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = item;
    }
}

} // namespace Brindlemoor::Simulation
