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
      .doc(
          "File operations on the platform's file system. Nothing is caught: a missing file or folder throws "
          "FileNotFoundException or DirectoryNotFoundException, a refused path UnauthorizedAccessException, other "
          "failures (an existing target) IOException; a null or empty path ArgumentNullException or "
          "ArgumentException.")
      .staticMethod<&Util_File::Exists>(
          "Exists", MemberOptions{"path"}.doc("Whether a file is at the path; false for a directory or an unusable "
                                              "path."))
      .staticMethod<&Util_File::WriteAllText>(
          "WriteAllText", MemberOptions{"path", "text"}.doc("Creates or overwrites the file with the text in UTF-8, "
                                                            "without a byte-order mark."))
      .staticMethod<&Util_File::WriteAllBytes>(
          "WriteAllBytes", MemberOptions{"path", "bytes"}.doc("Creates or overwrites the file with the bytes."))
      .staticMethod<&Util_File::ReadAllText>(
          "ReadAllText", MemberOptions{"path"}.doc("The whole file as text: UTF-8 unless a byte-order mark names "
                                                   "another Unicode encoding."))
      .staticMethod<&Util_File::ReadAllBytes>("ReadAllBytes", MemberOptions{"path"}.doc("The whole file's bytes."))
      .staticMethod<&Util_File::Delete>("Delete",
                                        MemberOptions{"path"}.doc("Deletes the file; a missing file is no error."))
      .staticMethod<&Util_File::Move>(
          "Move", MemberOptions{"source", "dest"}.doc("Moves or renames the file; throws when dest exists."))
      .staticMethod<&Util_File::Copy>(
          "Copy", MemberOptions{"source", "dest"}.doc("Copies the file; throws when dest exists (no overwrite)."));

  table.bindManagedClass("", "Util_Directory")
      .doc(
          "Directory operations on the platform's file system. Nothing is caught: a missing directory throws "
          "DirectoryNotFoundException, a refused path UnauthorizedAccessException, other failures (not empty, "
          "target exists) IOException; a null or empty path ArgumentNullException or ArgumentException.")
      .staticMethod<&Util_Directory::Exists>("Exists", MemberOptions{"path"}.doc("Whether a directory is at the path."))
      .staticMethod<&Util_Directory::CreateDirectory>(
          "CreateDirectory", MemberOptions{"path"}.doc("Creates the directory and every missing parent; an existing "
                                                       "one is no error."))
      .staticMethod<&directoryDelete>(
          "Delete", MemberOptions{"path"}.doc("Deletes an empty directory; throws when it is not empty."))
      .staticMethod<&directoryDeleteRecursive>(
          "Delete", MemberOptions{"path", "recursive"}.doc("Deletes the directory, with everything in it when "
                                                           "recursive is true."))
      .staticMethod<&Util_Directory::GetFiles>(
          "GetFiles", MemberOptions{"path"}.doc("The paths (path joined with each name) of the plain files directly "
                                                "inside the directory; subdirectories are not entered."))
      .staticMethod<&Util_Directory::GetDirectories>(
          "GetDirectories", MemberOptions{"path"}.doc("The paths (path joined with each name) of the directories "
                                                      "directly inside the directory."))
      .staticMethod<&Util_Directory::Move>("Move",
                                           MemberOptions{"source", "dest"}.doc("Moves or renames the directory."));

  table.bindStaticClass("", "Util_Hex")
      .doc("Texts and bytes as hexadecimal digits and back.")
      .staticMethod<&Util_Hex::ToHex>(
          "ToHex", MemberOptions{"s", "charset", "fenge"}.doc(
                       "The bytes of s in the encoding named charset (a space is added first when s has an odd "
                       "length) as lower-case hexadecimal; with fenge, bytes are separated by commas. An unknown "
                       "encoding throws ArgumentException."))
      .staticMethod<&Util_Hex::UnHex>(
          "UnHex", MemberOptions{"hex", "charset"}.doc(
                       "The bytes written in hex (either case; commas, spaces, line feeds and backslashes are "
                       "ignored); charset is not used. Throws ArgumentException \"hex is not a valid number!\" for "
                       "an odd digit count, \"hex is not a valid hex number!\" for a bad pair, "
                       "ArgumentNullException for null."))
      .staticMethod<&Util_Hex::HexToBytes>(
          "HexToBytes",
          MemberOptions{"hex"}.doc("Plain decoding of lower-case digit pairs (an odd last digit is ignored); any other "
                                   "character counts as 15 in both halves of its byte."))
      .staticMethod<&Util_Hex::BytesToHex>(
          "BytesToHex", MemberOptions{"bytes"}.doc("Two lower-case hexadecimal digits per byte, no separators; null "
                                                   "gives an empty text."));

  table.bindStaticClass("", "Util_Json")
      .doc("A text map as a compact JSON object.")
      .staticMethod<&toJson>("ToJsonMap", MemberOptions{"keys", "values"}.asInternal())
      .staticMethod<&dictToJson>("DictToJsonMap", MemberOptions{"keys", "values"}.asInternal());
}
