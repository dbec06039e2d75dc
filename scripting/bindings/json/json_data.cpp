// Engine.JsonData over the native JSON object model.
#include "engine/core/exception.h"
#include <cstdint>
#include "module/framework/json_depth.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/json/json_values.h"

namespace {

using kyFramework::Json;
using scripting::JsonBox;

JsonBox box(Json value) { return std::make_shared<Json>(std::move(value)); }

// A value nested deeper than the module accepts anywhere is refused where it would be made.
void refuseTooDeep(std::size_t depth) {
  if (depth > kyFramework::kMaxJsonDepth)
    throw engine::InvalidOperationException("the JSON value would nest deeper than " +
                                            std::to_string(kyFramework::kMaxJsonDepth) + " levels");
}

JsonBox parse(const std::string& text) {
  if (kyFramework::jsonTextDepth(text) > kyFramework::kMaxJsonDepth)
    throw engine::FormatException("not a JSON text: nested deeper than " +
                                  std::to_string(kyFramework::kMaxJsonDepth) + " levels");
  try {
    return box(Json::parse(text));
  } catch (const Json::exception& e) {
    throw engine::FormatException(std::string("not a JSON text: ") + e.what());
  }
}
JsonBox newObject() { return box(Json::object()); }
JsonBox newArray() { return box(Json::array()); }
JsonBox fromText(const std::string& value) { return box(value); }
JsonBox fromInt(int value) { return box(value); }
JsonBox fromLong(long long value) { return box(value); }
JsonBox fromDouble(double value) { return box(value); }
JsonBox fromBool(bool value) { return box(value); }

std::string toJson(Json& value) { return kyFramework::dumpCompact(value); }
int count(Json& value) { return value.is_object() || value.is_array() ? static_cast<int>(value.size()) : 0; }
bool isObject(Json& value) { return value.is_object(); }
bool isArray(Json& value) { return value.is_array(); }
bool isString(Json& value) { return value.is_string(); }
bool isInt(Json& value) {
  return value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX;
}
bool isLong(Json& value) { return value.is_number_integer(); }
bool isDouble(Json& value) { return value.is_number_float(); }
bool isBoolean(Json& value) { return value.is_boolean(); }
bool isNull(Json& value) { return value.is_null(); }

// A member as a new JsonData; null (not a JsonData holding nothing) when there is none.
MonoObject* member(Json& value, const std::string& name) {
  if (!value.is_object()) throw engine::InvalidOperationException("the JSON value is not an object");
  auto found = value.find(name);
  return found == value.end() ? nullptr : scripting::nativeValueOrNull(box(*found));
}
void setMember(Json& value, const std::string& name, JsonBox item) {
  if (value.is_null()) value = Json::object();
  if (!value.is_object()) throw engine::InvalidOperationException("the JSON value is not an object");
  if (item) refuseTooDeep(kyFramework::jsonValueDepth(*item) + 1);
  value[name] = item ? *item : Json();
}
JsonBox element(Json& value, int index) {
  if (!value.is_array()) throw engine::InvalidOperationException("the JSON value is not an array");
  if (index < 0 || index >= static_cast<int>(value.size()))
    throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  return box(value[static_cast<std::size_t>(index)]);
}
void add(Json& value, JsonBox item) {
  if (value.is_null()) value = Json::array();
  if (!value.is_array()) throw engine::InvalidOperationException("the JSON value is not an array");
  if (item) refuseTooDeep(kyFramework::jsonValueDepth(*item) + 1);
  value.push_back(item ? *item : Json());
}
bool containsKey(Json& value, const std::string& name) { return value.is_object() && value.contains(name); }
std::vector<std::string> keys(Json& value) {
  std::vector<std::string> out;
  if (value.is_object())
    for (auto& [key, item] : value.items()) out.push_back(key);
  return out;
}

[[noreturn]] void wrongType(const char* wanted) {
  throw engine::InvalidCastException(std::string("the JSON value is not ") + wanted);
}
std::string asText(Json& value) {
  if (!value.is_string()) wrongType("a string");
  return value.get<std::string>();
}
long long asLong(Json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) return static_cast<long long>(value.get<double>());
  wrongType("a number");
}
int asInt(Json& value) { return static_cast<int>(asLong(value)); }
double asDouble(Json& value) {
  if (!value.is_number()) wrongType("a number");
  return value.get<double>();
}
bool asBool(Json& value) {
  if (!value.is_boolean()) wrongType("a boolean");
  return value.get<bool>();
}
// A string's own text, anything else its JSON text.
std::string text(Json& value) { return value.is_string() ? value.get<std::string>() : kyFramework::dumpCompact(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  const scripting::MemberOptions internal = scripting::internalMember();
  table.bindClass<Json>("Engine", "JsonData")
      .staticMethod<&parse>("Parse", {"json"})
      .staticMethod<&newObject>("NewObject")
      .staticMethod<&newArray>("NewArray")
      .staticMethod<&fromText>("FromText", internal)
      .staticMethod<&fromInt>("FromInt", internal)
      .staticMethod<&fromLong>("FromLong", internal)
      .staticMethod<&fromDouble>("FromDouble", internal)
      .staticMethod<&fromBool>("FromBool", internal)
      .method<&toJson>("ToJson")
      .method<&text>("ToString", scripting::overriding())
      .property<&count>("Count")
      .property<&isObject>("IsObject")
      .property<&isArray>("IsArray")
      .property<&isString>("IsString")
      .property<&isInt>("IsInt")
      .property<&isLong>("IsLong")
      .property<&isDouble>("IsDouble")
      .property<&isBoolean>("IsBoolean")
      .property<&isNull>("IsNull")
      .method<&member>("Member", internal.withResultType(scripting::NativeValueClass<JsonBox>::csName))
      .method<&setMember>("SetMember", internal)
      .method<&element>("Element", internal)
      .method<&add>("Add", {"value"})
      .method<&containsKey>("ContainsKey", {"key"})
      .property<&keys>("Keys")
      .method<&asText>("AsText", internal)
      .method<&asInt>("AsInt", internal)
      .method<&asLong>("AsLong", internal)
      .method<&asDouble>("AsDouble", internal)
      .method<&asBool>("AsBool", internal);
}
