/*
 * Loads an XML text into a pugixml document and hands out its attributes as checked values,
 * turning bad input into a BakeError with file and line. The constructor parses, insists on a root
 * element and then looks for repeated attributes, so a finished XmlSource has passed these checks.
 * The original text stays beside the document because line numbers are worked out from node
 * offsets into it. Readers treat a missing attribute and a malformed one differently: the first
 * may be allowed, the second throws.
 */
#include "bake/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace Brindlemoor::Bake {

namespace {

// Takes the whole text or nothing: " +1.5 " gives 1.5, while "12px", "" and "1 2" give nullopt.
std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the last test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Goes along the siblings in a loop and down to the children by recursion. The set holds views of
// names owned by the document, which outlives it.
void CheckRepeats(const XmlSource& source, pugi::xml_node node) {
    for (pugi::xml_node element = node; element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        std::set<std::string_view> seen;
        for (auto attribute : element.attributes()) {
            if (!seen.insert(attribute.name()).second) {
                throw source.Error(element, "repeated attribute '" + std::string(attribute.name()) + "'");
            }
        }
        CheckRepeats(source, element.first_child());
    }
}

} // namespace

XmlSource::XmlSource(std::string text, std::string display)
    : Source(std::move(text)), Shown(std::move(display)) {
    auto parsed = Document.load_buffer(Source.data(), Source.size(), pugi::parse_default);
    if (!parsed) {
        throw BakeError(Shown, LineOf(Source, static_cast<std::size_t>(parsed.offset)), parsed.description());
    }
    if (!Root()) {
        throw BakeError(Shown, 1, "no root element");
    }
    // Runs last, since its errors need the text, the shown name and the parsed nodes to be in
    // place.
    CheckRepeats(*this, Root());
}

int XmlSource::Line(pugi::xml_node node) const {
    const auto offset = node.offset_debug();
    return offset < 0 ? 0 : LineOf(Source, static_cast<std::size_t>(offset));
}

BakeError XmlSource::Error(pugi::xml_node node, const std::string& reason) const {
    return BakeError(Shown, Line(node), reason);
}

void XmlSource::Allow(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const {
    for (auto attribute : node.attributes()) {
        if (std::find(allowed.begin(), allowed.end(), std::string_view(attribute.name())) == allowed.end()) {
            throw Error(node, "unknown attribute '" + std::string(attribute.name()) + "'");
        }
    }
}

// Attributes without the prefix pass unchecked: with prefix "a-" and "a-x" allowed, "a-y" fails
// and "b" does not.
void XmlSource::AllowPrefixed(pugi::xml_node node, std::string_view prefix,
                              std::initializer_list<std::string_view> allowed) const {
    for (auto attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (name.starts_with(prefix) && std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            throw Error(node, "unknown attribute '" + std::string(name) + "'");
        }
    }
}

std::optional<double> XmlSource::Number(pugi::xml_node node, const char* name) const {
    auto attribute = node.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    auto value = ParseNumber(attribute.value());
    if (!value) {
        throw Error(node, "'" + std::string(name) + "' is not a number: '" + attribute.value() + "'");
    }
    return value;
}

// The fallback replaces a missing attribute only; a malformed one still throws.
double XmlSource::Number(pugi::xml_node node, const char* name, double fallback) const {
    return Number(node, name).value_or(fallback);
}

double XmlSource::RequiredNumber(pugi::xml_node node, const char* name) const {
    auto value = Number(node, name);
    if (!value) {
        throw Error(node, "<" + std::string(node.name()) + "> needs '" + name + "'");
    }
    return *value;
}

std::string XmlSource::RequiredText(pugi::xml_node node, const char* name) const {
    auto attribute = node.attribute(name);
    // An attribute that is present but empty counts as missing.
    if (!attribute || !*attribute.value()) {
        throw Error(node, "<" + std::string(node.name()) + "> needs '" + name + "'");
    }
    return attribute.value();
}

std::optional<std::pair<double, double>> XmlSource::Pair(pugi::xml_node node, const char* name) const {
    auto attribute = node.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    std::string text = attribute.value();
    // Works on a copy, so the error below can quote the attribute as written. "3, 4" becomes "3
    // 4", and the loop skips both spaces.
    std::replace(text.begin(), text.end(), ',', ' ');
    std::string_view rest = text;
    std::vector<double> values;
    while (true) {
        while (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            break;
        }
        auto end = rest.find(' ');
        auto value = ParseNumber(rest.substr(0, end));
        if (!value) {
            // Clearing the list sends a bad number into the same error as a wrong count.
            values.clear();
            break;
        }
        values.push_back(*value);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    if (values.size() != 2) {
        throw Error(node, "'" + std::string(name) + "' needs two numbers: '" + attribute.value() + "'");
    }
    return std::pair{values[0], values[1]};
}

} // namespace Brindlemoor::Bake
