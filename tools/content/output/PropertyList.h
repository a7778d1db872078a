#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace quorrix::content {

/// Writes an XML property list whose top is a dictionary.
class PropertyList {
public:
    pugi::xml_node top() const { return top_; }

    /// Adds an entry of a type such as "string", "real", "true" or "dict", and gives its element.
    static pugi::xml_node add(pugi::xml_node dictionary, const std::string& key, const std::string& type,
                              const std::string& text = "") {
        dictionary.append_child("key").text() = key.c_str();
        pugi::xml_node value = dictionary.append_child(type.c_str());
        if (!text.empty()) value.text() = text.c_str();
        return value;
    }

    std::string text() const {
        std::ostringstream stream;
        document_.save(stream, " ");
        return stream.str();
    }

private:
    pugi::xml_document document_;
    pugi::xml_node top_ = document_.append_child("plist").append_child("dict");
};

}  // namespace quorrix::content
