#pragma once
// The small XML the logging programs' rotor datagrams are written in: one root element whose
// content is either text or child elements. Attributes, declarations, comments, entities,
// CDATA and text beside elements are not part of it and are refused, so a datagram reads one
// way only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::net {

struct XmlElement {
    std::string_view name;
    // Blanks around it dropped; empty when the element has children.
    std::string_view text;
    std::vector<XmlElement> children;
};

struct XmlParse {
    XmlElement root;
    // Why the text is not such an element; empty when it is.
    std::string error;
};

// The views point into text. Blanks are allowed around elements; at most maxDepth levels of
// elements (the root is level 1); a text longer than maxBytes is not read at all.
XmlParse ParseXmlElement(std::string_view text, int maxDepth, std::size_t maxBytes);

} // namespace quelvo::net
