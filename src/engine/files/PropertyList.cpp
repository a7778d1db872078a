/*
 * Turns XML into a tree of engine values by recursion: `readValue` picks the type by element name
 * and calls the dictionary and array readers, which call it again for their children. A null from
 * any level is passed up through all the others, so one bad element refuses the whole list and no
 * partial result gets out.
 */
#include "engine/files/PropertyList.h"

#include <pugixml.hpp>

#include "engine/base/Text.h"

namespace quorrix {
namespace {

// Bounds the recursion, so that deep nesting cannot exhaust the stack. The top dictionary is at
// depth 0; a value at depth 16 is still read and one at 17 is refused.
constexpr int kMaxDepth = 16;

Ptr<Ref> readValue(pugi::xml_node element, int depth);

Ptr<Dictionary> readDictionary(pugi::xml_node element, int depth) {
    auto dictionary = make<Dictionary>();
    // Children are taken in pairs, a key and the value after it. A last key without a value yields
    // an empty element, for which `readValue` gives null, so the dictionary is refused.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        const Ptr<Ref> value = readValue(key.next_sibling(), depth + 1);
        if (!value || std::string_view(key.name()) != "key") return nullptr;
        dictionary->set(key.child_value(), value);
    }
    return dictionary;
}

Ptr<Array> readArray(pugi::xml_node element, int depth) {
    auto array = make<Array>();
    for (const pugi::xml_node child : element) {
        const Ptr<Ref> item = readValue(child, depth + 1);
        if (!item) return nullptr;
        array->append(item);
    }
    return array;
}

// An element of any other name, or a number that does not parse, gives null.
Ptr<Ref> readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (depth > kMaxDepth) return nullptr;
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    if (kind == "string") return make<String>(element.child_value());
    if (kind == "true" || kind == "false") return make<Boolean>(kind == "true");
    const std::optional<float> number = parseFloat(element.child_value());
    if (number && (kind == "integer" || kind == "real")) return make<Number>(double{*number});
    return nullptr;
}

}  // namespace

Ptr<Dictionary> parsePropertyList(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = result.description();
        return nullptr;
    }
    // A missing element is an empty node whose children are empty too, so the lookups can be
    // chained and tested once.
    const pugi::xml_node top = document.child("plist").child("dict");
    Ptr<Dictionary> dictionary = top ? readDictionary(top, 0) : nullptr;
    if (!dictionary) error = "it is not a dictionary of keys and values";
    return dictionary;
}

}  // namespace quorrix
