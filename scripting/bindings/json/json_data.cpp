// Engine.JsonData over the native JSON object model: each script object stands for a value
// in a tree, so members and elements read from it are live parts of that tree.
#include <cstdint>
#include "engine/core/exception.h"
#include "engine/core/json_depth.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/json/json_values.h"

namespace {

using kyFramework::Json;
using scripting::JsonBox;
using scripting::JsonValueRef;

// Starts a new tree with the value at its root. member and element differ: they return references
// into the tree that is already there.
JsonBox box(Json value) { return JsonValueRef::holding(std::move(value)); }

// A member of Engine.JsonData over the value its script object stands for now.
template <auto F>
struct OnValue;
// Splits a function pointer into its result and the arguments after Json&, so that it can be bound
// as if it took a JsonValueRef. For containsKey, R is bool and A is const std::string&. A function
// whose first parameter is not Json& does not match and fails to compile.
template <class R, class... A, R (*F)(Json&, A...)>
struct OnValue<F> {
  // The value is looked up on each call and not stored, so the function sees what the tree holds
  // at that moment.
  static R call(JsonValueRef& ref, A... args) { return F(ref.value(), std::forward<A>(args)...); }
};
template <auto F>
constexpr auto onValue = &OnValue<F>::call;

// The value a script assigns, copied before the tree it goes into changes.
Json copyOf(const JsonBox& item) { return item ? item->value() : Json(); }

// A value nested deeper than the module accepts anywhere is refused where it would be made.
void refuseTooDeep(std::size_t depth) {
  // The limit itself is still allowed; the first level beyond it throws.
  if (depth > engine::kMaxJsonDepth)
    throw engine::InvalidOperationException("the JSON value would nest deeper than " +
                                            std::to_string(engine::kMaxJsonDepth) + " levels");
}

JsonBox parse(const std::string& text) {
  // Measured on the text before any tree is built. It throws FormatException, not the
  // InvalidOperationException of refuseTooDeep, so a script has one exception type to catch for
  // every text that Parse refuses.
  if (engine::jsonTextDepth(text) > engine::kMaxJsonDepth)
    throw engine::FormatException("not a JSON text: nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
                                  " levels");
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
// The C++ type decides the kind of JSON number. 3.0 passed here is stored as a floating-point
// number, so IsDouble is true and IsLong false, while 3 through fromInt gives the reverse.
JsonBox fromDouble(double value) { return box(value); }
JsonBox fromBool(bool value) { return box(value); }

std::string toJson(Json& value) { return kyFramework::dumpCompact(value); }
// The kind is tested first because the library's size() answers 1 for a string, number or boolean,
// which would read as one member.
int count(Json& value) { return value.is_object() || value.is_array() ? static_cast<int>(value.size()) : 0; }
bool isObject(Json& value) { return value.is_object(); }
bool isArray(Json& value) { return value.is_array(); }
bool isString(Json& value) { return value.is_string(); }
bool isInt(Json& value) {
  // The kind test must come first: get<long long>() throws on a string or an object. 2147483647
  // passes, while 2147483648 does not and is reported by isLong alone.
  return value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX;
}
bool isLong(Json& value) { return value.is_number_integer(); }
bool isDouble(Json& value) { return value.is_number_float(); }
bool isBoolean(Json& value) { return value.is_boolean(); }
bool isNull(Json& value) { return value.is_null(); }

// A member as the JsonData of that member; null (not a JsonData holding nothing) when there
// is none.
MonoObject* member(JsonValueRef& ref, const std::string& name) {
  Json& value = ref.value();
  if (!value.is_object()) throw engine::InvalidOperationException("the JSON value is not an object");
  // Tells an absent member from one that is present and holds the JSON null: the first gives a
  // script null, the second a JsonData whose IsNull is true.
  if (!value.contains(name)) return nullptr;
  return scripting::nativeValueOrNull(ref.member(name));
}
// The object or array an item copied in goes into. A JSON null becomes an empty one, but only
// once the item is known to fit: a refused item leaves the value as it was.
Json& containerFor(JsonValueRef& ref, const JsonBox& item, const Json& copy, Json::value_t kind) {
  // Shared by setMember and add. Both checks that can throw come before the first write, and the
  // returned reference is the place to insert into.
  Json& value = ref.value();
  if (!value.is_null() && value.type() != kind)
    throw engine::InvalidOperationException(kind == Json::value_t::array ? "the JSON value is not an array"
                                                                         : "the JSON value is not an object");
  // Adds up the level of this value, the levels inside the item and one for the step between them:
  // depth 3 and an item of depth 2 are checked as 6. A script null skips the check, as it goes in
  // as a plain JSON null.
  if (item) refuseTooDeep(ref.depth() + engine::jsonValueDepth(copy) + 1);
  if (value.is_null()) value = Json(kind);
  return value;
}
void setMember(JsonValueRef& ref, const std::string& name, JsonBox item) {
  // The item may be this same value or a part of it. Setting member "x" of {"k":1} to the object
  // itself gives {"k":1,"x":{"k":1}}, because the copy was taken before "x" existed.
  Json copy = copyOf(item);
  Json& value = containerFor(ref, item, copy, Json::value_t::object);
  // Adds the member, or replaces the value of one that already has this name.
  value[name] = std::move(copy);
}
JsonBox element(JsonValueRef& ref, int index) {
  Json& value = ref.value();
  if (!value.is_array()) throw engine::InvalidOperationException("the JSON value is not an array");
  // The negative test has to come before the cast below, where -1 would become a huge position. An
  // array of 3 accepts 0 to 2.
  if (index < 0 || index >= static_cast<int>(value.size()))
    throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  return ref.element(static_cast<std::size_t>(index));
}
void setElement(JsonValueRef& ref, int index, JsonBox item) {
  Json copy = copyOf(item);
  Json& value = ref.value();
  // Does not use containerFor: a JSON null has no element to replace, so it is refused here
  // instead of becoming an empty array.
  if (!value.is_array()) throw engine::InvalidOperationException("the JSON value is not an array");
  if (index < 0 || index >= static_cast<int>(value.size()))
    throw engine::ArgumentOutOfRangeException(engine::ParamName("index"));
  // The last check before the write, so a refused item leaves the old element in place.
  if (item) refuseTooDeep(ref.depth() + engine::jsonValueDepth(copy) + 1);
  value[static_cast<std::size_t>(index)] = std::move(copy);
}
void add(JsonValueRef& ref, JsonBox item) {
  Json copy = copyOf(item);
  // Same path as setMember, with the array kind: on a JSON null the result is an array holding
  // just the copy.
  Json& value = containerFor(ref, item, copy, Json::value_t::array);
  value.push_back(std::move(copy));
}
// A member that holds the JSON null counts as present.
bool containsKey(Json& value, const std::string& name) { return value.is_object() && value.contains(name); }
std::vector<std::string> keys(Json& value) {
  std::vector<std::string> out;
  // Without this test an array would report its positions as names: the library's items() gives
  // "0" and "1" for [7,8]. The names are copied out, so a script may change the object while it
  // walks through them.
  if (value.is_object())
    for (auto& [key, item] : value.items()) out.push_back(key);
  return out;
}

// The noreturn mark lets asLong end in this call without a return statement after it.
[[noreturn]] void wrongType(const char* wanted) {
  throw engine::InvalidCastException(std::string("the JSON value is not ") + wanted);
}
std::string asText(Json& value) {
  if (!value.is_string()) wrongType("a string");
  return value.get<std::string>();
}
long long asLong(Json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. A string such as "5" is not
  // converted but ends in wrongType. asInt goes through here too, so it accepts 7.8 and gives 7.
  if (value.is_number_float()) return static_cast<long long>(value.get<double>());
  wrongType("a number");
}
int asInt(Json& value) { return static_cast<int>(asLong(value)); }
double asDouble(Json& value) {
  // Accepts whole numbers as well, so a stored 3 reads as 3.0.
  if (!value.is_number()) wrongType("a number");
  return value.get<double>();
}
bool asBool(Json& value) {
  // No conversion from other kinds: 0, 1 and the text "true" all throw.
  if (!value.is_boolean()) wrongType("a boolean");
  return value.get<bool>();
}
// A string's own text, anything else its JSON text.
std::string text(Json& value) { return value.is_string() ? value.get<std::string>() : kyFramework::dumpCompact(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  // One set of options shared by many members below. It is const, so the withResultType call for
  // "Member" cannot alter it for the others.
  const scripting::MemberOptions internal = scripting::internalMember();
  // Functions that need just the value go through onValue. member, element, setMember, setElement
  // and add are bound directly, because they need the reference itself, for its depth or to make a
  // reference to a part. The 512 in the texts is written by hand while the checks use
  // engine::kMaxJsonDepth, so the two have to be changed together.
  table.bindClass<JsonValueRef>("Engine", "JsonData")
      .doc("A JSON value: what script listeners of host messages receive, and what GameManager.GameData holds. A "
           "member or element read from it is that part of the same value: writing through it changes the whole, "
           "and it reads what the whole holds now. A member that is not there reads as null; a value assigned in "
           "is copied. Values nest at most 512 levels deep (deeper throws).")
      .staticMethod<&parse>(
          "Parse", MemberOptions{"json"}.doc("The value of a JSON text; a text that is not JSON, or nests deeper "
                                             "than 512 levels, throws FormatException."))
      .staticMethod<&newObject>("NewObject", doc("A new empty JSON object."))
      .staticMethod<&newArray>("NewArray", doc("A new empty JSON array."))
      .staticMethod<&fromText>("FromText", internal)
      .staticMethod<&fromInt>("FromInt", internal)
      .staticMethod<&fromLong>("FromLong", internal)
      .staticMethod<&fromDouble>("FromDouble", internal)
      .staticMethod<&fromBool>("FromBool", internal)
      .method<onValue<&toJson>>("ToJson", doc("The value as compact JSON text, non-ASCII characters escaped."))
      .method<onValue<&text>>("ToString", scripting::overriding())
      .property<onValue<&count>>("Count", doc("How many members (object) or elements (array) it holds; 0 for "
                                              "anything else."))
      .property<onValue<&isObject>>("IsObject", doc("True for a JSON object."))
      .property<onValue<&isArray>>("IsArray", doc("True for a JSON array."))
      .property<onValue<&isString>>("IsString", doc("True for a JSON string."))
      .property<onValue<&isInt>>("IsInt", doc("True for a whole number that fits an int."))
      .property<onValue<&isLong>>("IsLong", doc("True for any whole number."))
      .property<onValue<&isDouble>>("IsDouble", doc("True for a number with a fraction or exponent."))
      .property<onValue<&isBoolean>>("IsBoolean", doc("True for true or false."))
      .property<onValue<&isNull>>("IsNull", doc("True for the JSON null."))
      .method<&member>("Member", internal.withResultType(scripting::NativeValueClass<JsonBox>::csName))
      .method<&setMember>("SetMember", internal)
      .method<&element>("Element", internal)
      .method<&setElement>("SetElement", internal)
      .method<&add>("Add", MemberOptions{"value"}.doc(
                               "Appends a copy of value (null: the JSON null) to the array; this value, when it is "
                               "the JSON null, becomes an array first. Anything else throws "
                               "InvalidOperationException."))
      .method<onValue<&containsKey>>("ContainsKey",
                                     MemberOptions{"key"}.doc("True when it is an object with the member."))
      .property<onValue<&keys>>("Keys", doc("A new array of an object's member names, in order; empty for anything "
                                            "else."))
      .method<onValue<&asText>>("AsText", internal)
      .method<onValue<&asInt>>("AsInt", internal)
      .method<onValue<&asLong>>("AsLong", internal)
      .method<onValue<&asDouble>>("AsDouble", internal)
      .method<onValue<&asBool>>("AsBool", internal);
}
