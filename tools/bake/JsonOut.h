#pragma once
// Writing the baked JSON files. Only for .cpp files of the baker that write JSON anyway: it brings
// in nlohmann/json.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace Brindlemoor::Bake {

// Whole numbers print without a fraction; the rest to a thousandth.
inline nlohmann::ordered_json Tidy(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e15) {
        return static_cast<long long>(rounded);
    }
    return rounded;
}

// An object with one member per line and the array `rows` one element per line, so that a baked
// file reads like a table and changes show line by line.
inline std::string DumpWithRows(const nlohmann::ordered_json& object, const std::string& rows) {
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : object.items()) {
        text += first ? " " : ",\n ";
        first = false;
        text += nlohmann::ordered_json(key).dump() + ": ";
        if (key == rows && value.is_array()) {
            text += "[";
            for (std::size_t i = 0; i < value.size(); ++i) {
                text += (i ? ",\n  " : "\n  ") + value[i].dump();
            }
            text += value.empty() ? "]" : "\n ]";
        } else {
            text += value.dump();
        }
    }
    return text + "\n}\n";
}

} // namespace Brindlemoor::Bake
