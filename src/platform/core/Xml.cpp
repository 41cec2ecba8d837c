#include "platform/core/Xml.h"

#include "platform/core/Number.h"

#include <pugixml.hpp>

namespace platform {
namespace {

constexpr int MAX_DEPTH = 200;

bool copyElement(const pugi::xml_node& node, XmlElement& element, int depth) {
    if (depth > MAX_DEPTH)
        return false;
    element.name = node.name();
    element.text = node.text().get();
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && !copyElement(child, element.children.emplace_back(), depth + 1))
            return false;
    return true;
}

} // namespace

bool XmlElement::hasAttribute(std::string_view key) const {
    return attributes.contains(key);
}

std::string XmlElement::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

double XmlElement::number(std::string_view key, double fallback) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? fallback : parseNumber(found->second);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto named = childrenNamed(childName);
    return named.empty() ? nullptr : named.front();
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> named;
    for (const XmlElement& element : children)
        if (element.name == childName)
            named.push_back(&element);
    return named;
}

std::shared_ptr<const XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return nullptr;
    auto root = std::make_shared<XmlElement>();
    return copyElement(document.document_element(), *root, 0) ? root : nullptr;
}

} // namespace platform
