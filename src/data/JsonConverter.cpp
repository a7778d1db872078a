/*
 * Converts JSON text to dictionaries and arrays and back, with a cJSON tree as the middle step. In
 * each direction one function picks the conversion by type and another pair walks the containers,
 * calling each other for nested values. The smart pointers own the top of the tree and the printed
 * text, while nested items belong to their parents.
 */
#include "data/JsonConverter.h"

#include <cjson/cJSON.h>
#include <memory>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace quorrix {
namespace {

using JsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
using JsonText = std::unique_ptr<char, decltype(&cJSON_free)>;

void logUnrecognisedType() { log::warning("JsonConverter met an unrecognised type"); }

}  // namespace

JsonConverter* JsonConverter::sharedConverter() {
    static Immortal<Ptr<JsonConverter>> converter(make<JsonConverter>());
    return *converter;
}

Ptr<Dictionary> JsonConverter::dictionaryFrom(const char* text) {
    const JsonTree json(text ? cJSON_Parse(text) : nullptr, cJSON_Delete);
    // cJSON_IsObject is false for a null tree, so null text, malformed text and a top-level array
    // or number all end here.
    if (!cJSON_IsObject(json.get())) return nullptr;
    auto dictionary = make<Dictionary>();
    convertJsonToDictionary(*json, *dictionary);
    return dictionary;
}

std::string JsonConverter::strFrom(const Dictionary* dictionary) {
    // Dictionary or not, the tree is new and owned here. The printed text is allocated by cJSON
    // and has to go back through cJSON_free.
    const JsonTree json(dictionary ? getObjJson(dictionary) : cJSON_CreateObject(), cJSON_Delete);
    const JsonText text(cJSON_PrintUnformatted(json.get()), cJSON_free);
    return text ? text.get() : "";
}

void JsonConverter::convertJsonToDictionary(const cJSON& json, Dictionary& dictionary) {
    dictionary.clear();
    // cJSON links the members of an object through `next`, starting at `child`.
    for (const cJSON* member = json.child; member; member = member->next) {
        if (member->string) dictionary.set(member->string, getJsonObj(*member));
    }
}

void JsonConverter::convertJsonToArray(const cJSON& json, Array& array) {
    array.clear();
    for (const cJSON* element = json.child; element; element = element->next) array.append(getJsonObj(*element));
}

Ptr<Ref> JsonConverter::getJsonObj(const cJSON& json) {
    if (cJSON_IsObject(&json)) {
        auto dictionary = make<Dictionary>();
        convertJsonToDictionary(json, *dictionary);
        return dictionary;
    }
    if (cJSON_IsArray(&json)) {
        auto array = make<Array>();
        convertJsonToArray(json, *array);
        return array;
    }
    if (cJSON_IsString(&json)) return make<String>(json.valuestring);
    // Numbers travel as double, so whole numbers are exact only up to 2 to the power of 53.
    if (cJSON_IsNumber(&json)) return make<JsonNumber>(json.valuedouble);
    if (cJSON_IsBool(&json)) return make<Boolean>(cJSON_IsTrue(&json) != 0);
    // A JSON null becomes an object of its own, which keeps it apart from the null pointer
    // returned below for a type without a counterpart.
    if (cJSON_IsNull(&json)) return make<JsonNull>();
    logUnrecognisedType();
    return nullptr;
}

void JsonConverter::convertDictionaryToJson(const Dictionary& dictionary, cJSON& json) {
    for (const auto& [key, value] : dictionary) {
        // Adding the member hands it to `json`, whose deletion then frees it. The key is copied.
        if (cJSON* member = getObjJson(value)) cJSON_AddItemToObject(&json, key.c_str(), member);
    }
}

void JsonConverter::convertArrayToJson(const Array& array, cJSON& json) {
    for (const auto& value : array) {
        // A value without a JSON form takes no place, so the elements after it move up by one.
        if (cJSON* element = getObjJson(value)) cJSON_AddItemToArray(&json, element);
    }
}

// Tries the types in turn with dynamic_cast. A null object fails every cast, so it is logged and
// gives null like an unsupported type.
cJSON* JsonConverter::getObjJson(const Ref* object) {
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        cJSON* json = cJSON_CreateObject();
        if (json) convertDictionaryToJson(*dictionary, *json);
        return json;
    }
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        cJSON* json = cJSON_CreateArray();
        if (json) convertArrayToJson(*array, *json);
        return json;
    }
    // cJSON copies the characters, so the tree does not depend on the String afterwards.
    if (const auto* text = dynamic_cast<const String*>(object)) return cJSON_CreateString(text->value().c_str());
    if (const auto* number = dynamic_cast<const JsonNumber*>(object)) return cJSON_CreateNumber(number->doubleValue());
    if (const auto* flag = dynamic_cast<const Boolean*>(object)) return cJSON_CreateBool(flag->value());
    if (dynamic_cast<const JsonNull*>(object)) return cJSON_CreateNull();
    logUnrecognisedType();
    return nullptr;
}

}  // namespace quorrix
