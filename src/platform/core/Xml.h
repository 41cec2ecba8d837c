#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An element of a parsed XML document, with everything below it.
struct XmlElement {
    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    bool hasAttribute(std::string_view key) const;
    /// Empty when the attribute is missing.
    std::string attribute(std::string_view key) const;
    /// The number that an attribute spells (NaN if it spells none), or the fallback when it is missing.
    double number(std::string_view key, double fallback = 0) const;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

/// The root element, or null when the text is not XML.
std::shared_ptr<const XmlElement> parseXml(std::string_view text);

} // namespace platform
