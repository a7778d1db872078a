#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"

struct cJSON;

namespace quorrix {

using JsonNumber = Number;
using JsonNull = Null;

/// JSON text to the engine's containers and back. It holds no state, so every operation is also callable statically.
class JsonConverter : public Ref {
public:
    static JsonConverter* sharedConverter();

    /// Null unless `text` is a JSON object.
    static Ptr<Dictionary> dictionaryFrom(const char* text);
    static Ptr<Dictionary> dictionaryFrom(const std::string& text) { return dictionaryFrom(text.c_str()); }
    /// Unformatted JSON; "{}" for null, and the empty text if printing fails.
    static std::string strFrom(const Dictionary* dictionary);

    /// These two replace the container's content.
    static void convertJsonToDictionary(const cJSON& json, Dictionary& dictionary);
    static void convertJsonToArray(const cJSON& json, Array& array);
    static Ptr<Ref> getJsonObj(const cJSON& json);

    /// These two append to `json`, leaving out values that have no JSON form.
    static void convertDictionaryToJson(const Dictionary& dictionary, cJSON& json);
    static void convertArrayToJson(const Array& array, cJSON& json);
    /// A new tree that the caller deletes or attaches; null for an object that has no JSON form.
    static cJSON* getObjJson(const Ref* object);
};

}  // namespace quorrix
