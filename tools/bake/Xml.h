#pragma once
// XML sources read with pugixml, which accepts unknown and repeated attributes: these checks reject
// both, naming the file and line.

#include "bake/Module.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlemoor::Bake {

class XmlSource {
public:
    // Parses the text; a syntax error or a repeated attribute anywhere is a BakeError.
    XmlSource(std::string text, std::string display);

    [[nodiscard]] pugi::xml_node Root() const { return Document.document_element(); }
    [[nodiscard]] int Line(pugi::xml_node node) const;
    [[nodiscard]] const std::string& Display() const { return Shown; }
    [[nodiscard]] const std::string& Text() const { return Source; }
    [[nodiscard]] BakeError Error(pugi::xml_node node, const std::string& reason) const;

    // Fails on any attribute of `node` outside `allowed`.
    void Allow(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const;
    // Fails on any attribute of `node` that starts with `prefix` and is outside `allowed`.
    void AllowPrefixed(pugi::xml_node node, std::string_view prefix,
                       std::initializer_list<std::string_view> allowed) const;

    // Typed attribute readers; a malformed value is a BakeError.
    [[nodiscard]] std::optional<double> Number(pugi::xml_node node, const char* name) const;
    [[nodiscard]] double Number(pugi::xml_node node, const char* name, double fallback) const;
    [[nodiscard]] double RequiredNumber(pugi::xml_node node, const char* name) const;
    [[nodiscard]] std::string RequiredText(pugi::xml_node node, const char* name) const;
    // A pair "x y" (commas allowed).
    [[nodiscard]] std::optional<std::pair<double, double>> Pair(pugi::xml_node node, const char* name) const;

private:
    std::string Source;
    std::string Shown;
    pugi::xml_document Document;
};

} // namespace Brindlemoor::Bake
