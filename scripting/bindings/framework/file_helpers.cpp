// The file and directory helpers, Util_Hex and Util_Json for the game scripts. Util_Json's
// map forms are the facade's (the scripts' dictionaries cross as keys and values side by
// side); MD5 is not offered to the scripts.
#include "module/framework/util_file.h"
#include "module/framework/util_hex.h"
#include "module/framework/util_json.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/json/json_values.h"

namespace {

using scripting::MemberOptions;
using Bytes = std::optional<std::vector<std::uint8_t>>;
using Texts = std::optional<std::vector<std::optional<std::string>>>;

void directoryDelete(const OptionalText& path) { Util_Directory::Delete(path); }
void directoryDeleteRecursive(const OptionalText& path, bool recursive) { Util_Directory::Delete(path, recursive); }

std::vector<Util_Json::Entry> entriesOf(const Texts& keys, const Texts& values) {
  if (!keys || !values) throw engine::ArgumentNullException(engine::ParamName("data"));
  if (keys->size() != values->size()) throw engine::ArgumentException("every key needs a value");
  std::vector<Util_Json::Entry> entries;
  entries.reserve(keys->size());
  for (std::size_t i = 0; i < keys->size(); ++i) {
    if (!(*keys)[i]) throw engine::ArgumentNullException(engine::ParamName("key"));
    entries.emplace_back(*(*keys)[i], (*values)[i]);
  }
  return entries;
}
std::string toJson(const Texts& keys, const Texts& values) { return Util_Json::toJson(entriesOf(keys, values)); }
scripting::JsonBox dictToJson(const Texts& keys, const Texts& values) {
  return scripting::JsonValueRef::holding(Util_Json::DictToJson(entriesOf(keys, values)));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("", "Util_File")
      .staticMethod<&Util_File::Exists>("Exists", {"path"})
      .staticMethod<&Util_File::WriteAllText>("WriteAllText", {"path", "text"})
      .staticMethod<&Util_File::WriteAllBytes>("WriteAllBytes", {"path", "bytes"})
      .staticMethod<&Util_File::ReadAllText>("ReadAllText", {"path"})
      .staticMethod<&Util_File::ReadAllBytes>("ReadAllBytes", {"path"})
      .staticMethod<&Util_File::Delete>("Delete", {"path"})
      .staticMethod<&Util_File::Move>("Move", {"source", "dest"})
      .staticMethod<&Util_File::Copy>("Copy", {"source", "dest"});

  table.bindManagedClass("", "Util_Directory")
      .staticMethod<&Util_Directory::Exists>("Exists", {"path"})
      .staticMethod<&Util_Directory::CreateDirectory>("CreateDirectory", {"path"})
      .staticMethod<&directoryDelete>("Delete", {"path"})
      .staticMethod<&directoryDeleteRecursive>("Delete", {"path", "recursive"})
      .staticMethod<&Util_Directory::GetFiles>("GetFiles", {"path"})
      .staticMethod<&Util_Directory::GetDirectories>("GetDirectories", {"path"})
      .staticMethod<&Util_Directory::Move>("Move", {"source", "dest"});

  table.bindStaticClass("", "Util_Hex")
      .staticMethod<&Util_Hex::ToHex>("ToHex", {"s", "charset", "fenge"})
      .staticMethod<&Util_Hex::UnHex>("UnHex", {"hex", "charset"})
      .staticMethod<&Util_Hex::HexToBytes>("HexToBytes", {"hex"})
      .staticMethod<&Util_Hex::BytesToHex>("BytesToHex", {"bytes"});

  table.bindStaticClass("", "Util_Json")
      .staticMethod<&toJson>("ToJsonMap", MemberOptions{"keys", "values"}.asInternal())
      .staticMethod<&dictToJson>("DictToJsonMap", MemberOptions{"keys", "values"}.asInternal());
}
