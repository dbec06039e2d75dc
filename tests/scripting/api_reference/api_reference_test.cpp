// The script API reference (docs/api in the build tree) against the facade assembly it
// describes: the facade's metadata, read through Mono, holds exactly the types and members
// that the reference lists, overloads counted; the summaries of the bindings and the
// hand-written facade reach it; what has no summary yet is exactly what undocumented.txt
// beside this file lists, so that list only shrinks.

#include <gtest/gtest.h>

#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/tokentype.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "scripting/runtime/mono_runtime.h"

namespace {

namespace fs = std::filesystem;

// Type name → member name → how many members of that name (overloads).
using MemberList = std::map<std::string, std::map<std::string, int>>;

// Returns the raw bytes, line endings untranslated. A file that can't be opened comes back as an
// empty string without an error, so callers that must tell the two apart check for the file
// themselves.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "## `Type`" opens a type, "- **Member** `signature`..." lists a member.
MemberList fromReference(const fs::path& folder) {
  MemberList list;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The folder also holds the README index and undocumented.txt, neither of which describes
    // types.
    if (entry.path().extension() != ".md" || entry.path().filename() == "README.md") continue;
    std::istringstream in(readFile(entry.path()));
    // Declared per page, so the current type does not carry over from one page to the next, and
    // bullets before a page's first type heading are ignored.
    std::string line, type;
    while (std::getline(in, line)) {
      if (line.rfind("## `", 0) == 0) {
        // Drops the four opening characters and the closing backtick: "## `A.B`" has 8 characters,
        // so substr(4, 3) gives "A.B". The backtick must therefore be the last character of the
        // line.
        type = line.substr(4, line.size() - 5);
        // Indexing creates the entry, so a type with no listed members still takes part in the
        // comparison.
        list[type];
      } else if (line.rfind("- **", 0) == 0 && !type.empty()) {
        // For "- **Lerp** ..." the closing asterisks are found at 8, which gives a name of 8 - 4 =
        // 4 characters. A repeated name raises the count, one for each overload.
        ++list[type][line.substr(4, line.find("**", 4) - 4)];
      }
    }
  }
  return list;
}

// Public, protected and protected internal count, since a script class can reach those by use or
// by deriving. Null is accepted because a property may lack a getter or a setter.
bool visibleMethod(MonoMethod* method) {
  if (!method) return false;
  // The access level is a number held in the masked bits, not a set of independent flags, so it is
  // compared for equality.
  const uint32_t access = mono_method_get_flags(method, nullptr) & MONO_METHOD_ATTR_ACCESS_MASK;
  return access == MONO_METHOD_ATTR_PUBLIC || access == MONO_METHOD_ATTR_FAMILY ||
         access == MONO_METHOD_ATTR_FAM_OR_ASSEM;
}

// A type scripts can name: public, nested only in such types.
bool reachable(MonoClass* klass) {
  const uint32_t visibility = mono_class_get_flags(klass) & MONO_TYPE_ATTR_VISIBILITY_MASK;
  // Nested types have visibility values of their own, so testing a nested type for plain public
  // would reject it. The recursion makes one hidden outer type hide everything inside it.
  if (MonoClass* outer = mono_class_get_nesting_type(klass))
    return (visibility == MONO_TYPE_ATTR_NESTED_PUBLIC || visibility == MONO_TYPE_ATTR_NESTED_FAMILY ||
            visibility == MONO_TYPE_ATTR_NESTED_FAM_OR_ASSEM) &&
           reachable(outer);
  return visibility == MONO_TYPE_ATTR_PUBLIC;
}

// Nested types are joined to their outer type with a dot, so B inside N.A becomes "N.A.B", the
// form the reference headings must use. A type in the global namespace gets no leading dot.
std::string fullName(MonoClass* klass) {
  if (MonoClass* outer = mono_class_get_nesting_type(klass)) return fullName(outer) + "." + mono_class_get_name(klass);
  const std::string space = mono_class_get_namespace(klass);
  return (space.empty() ? "" : space + ".") + mono_class_get_name(klass);
}

// Looks at the direct parent's name; the parent is null for interfaces and System.Object.
bool isDelegate(MonoClass* klass) {
  MonoClass* parent = mono_class_get_parent(klass);
  return parent && std::string(mono_class_get_namespace(parent)) == "System" &&
         std::string(mono_class_get_name(parent)) == "MulticastDelegate";
}

MemberList fromFacade(const std::string& path) {
  // Called for its effect alone: the metadata calls below need Mono's runtime to be up.
  scripting::MonoRuntime::get();
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoImage* image = mono_image_open(path.c_str(), &status);
  // EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value. The
  // empty list returned next then stops the calling test at its size check.
  EXPECT_NE(image, nullptr) << path;
  MemberList list;
  if (!image) return list;
  const int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
  for (int row = 2; row <= rows; ++row) {  // row 1 is <Module>
    // A token is the table's tag combined with a row number counted from 1, hence the inclusive
    // loop bound.
    MonoClass* klass = mono_class_get(image, MONO_TOKEN_TYPE_DEF | row);
    if (!klass || !reachable(klass)) continue;
    auto& members = list[fullName(klass)];
    const bool delegate = isDelegate(klass);
    // Mono's iteration starts from a null cursor, so it is reset before each kind of member.
    void* it = nullptr;
    while (MonoMethod* method = mono_class_get_methods(klass, &it)) {
      if (!visibleMethod(method)) continue;
      const std::string name = mono_method_get_name(method);
      const bool special = mono_method_get_flags(method, nullptr) & MONO_METHOD_ATTR_SPECIAL_NAME;
      // Drops property and event accessors, which are counted below under their property or event.
      // Constructors and operators carry the same special-name flag but are members in their own
      // right.
      if (special && name != ".ctor" && name.rfind("op_", 0) != 0) continue;
      // Leaves out the BeginInvoke and EndInvoke that the compiler adds to a delegate.
      if (delegate && name != ".ctor" && name != "Invoke") continue;
      ++members[name];
    }
    it = nullptr;
    while (MonoClassField* field = mono_class_get_fields(klass, &it)) {
      const uint32_t flags = mono_field_get_flags(field);
      const uint32_t access = flags & MONO_FIELD_ATTR_FIELD_ACCESS_MASK;
      // An enum's underlying value__ field is public but special-named; without this it would
      // count as a member beside the enum's values.
      if (flags & MONO_FIELD_ATTR_SPECIAL_NAME) continue;
      if (access == MONO_FIELD_ATTR_PUBLIC || access == MONO_FIELD_ATTR_FAMILY ||
          access == MONO_FIELD_ATTR_FAM_OR_ASSEM)
        ++members[mono_field_get_name(field)];
    }
    it = nullptr;
    // One visible accessor is enough, and a property with both still counts once. Indexer
    // overloads share a name and add up.
    while (MonoProperty* property = mono_class_get_properties(klass, &it))
      if (visibleMethod(mono_property_get_get_method(property)) ||
          visibleMethod(mono_property_get_set_method(property)))
        ++members[mono_property_get_name(property)];
    it = nullptr;
    while (MonoEvent* event = mono_class_get_events(klass, &it))
      if (visibleMethod(mono_event_get_add_method(event))) ++members[mono_event_get_name(event)];
  }
  // The names have been copied into the list's strings, so nothing returned points into the image.
  mono_image_close(image);
  return list;
}

TEST(ApiReference, ListsEveryTypeAndMemberOfTheFacadeAndNothingElse) {
  const MemberList reference = fromReference(API_REFERENCE_DIR);
  const MemberList facade = fromFacade(FACADE_DLL);
  // Guards against a comparison that passes because there was little or nothing to compare.
  ASSERT_GT(facade.size(), 100u);
  for (const auto& [type, members] : facade) {
    auto found = reference.find(type);
    if (found == reference.end()) {
      ADD_FAILURE() << "the reference has no type " << type;
      continue;
    }
    for (const auto& [name, count] : members) {
      auto listed = found->second.find(name);
      // A member missing from the reference counts as 0, so a missing name and a missing overload
      // fail alike: two overloads in the facade with one listed compares 1 with 2.
      EXPECT_EQ(listed == found->second.end() ? 0 : listed->second, count) << type << "." << name;
    }
    // The reverse direction needs names alone, as the counts of shared names were compared above.
    for (const auto& [name, count] : found->second)
      EXPECT_TRUE(members.count(name)) << "the reference lists " << type << "." << name
                                       << ", which is not in the facade";
  }
  for (const auto& [type, members] : reference)
    EXPECT_TRUE(facade.count(type)) << "the reference lists " << type << ", which is not in the facade";
}

// Most of the searched strings run through the colon after the signature, where the summary
// starts, so they pin the signature but leave the summary's wording free.
TEST(ApiReference, TheSummariesOfTheBindingsAndTheHandWrittenFacadeAreShown) {
  const std::string engine = readFile(fs::path(API_REFERENCE_DIR) / "Engine.md");
  const std::string framework = readFile(fs::path(API_REFERENCE_DIR) / "kyFramework.md");
  // A binding table's class and member summaries.
  EXPECT_NE(engine.find("## `Engine.Debug`\n\n`static class Debug`: "), std::string::npos);
  EXPECT_NE(engine.find("- **LogWarning** `public static void LogWarning(object message)`: "), std::string::npos);
  // An enumeration's and its values' summaries, and a constant's.
  EXPECT_NE(engine.find("`enum LogType`: "), std::string::npos);
  EXPECT_NE(engine.find("- **Warning** `Warning = 1`: "), std::string::npos);
  EXPECT_NE(engine.find("- **AllLayers** `public const int AllLayers`: "), std::string::npos);
  // A hand-written facade member's summary.
  EXPECT_NE(engine.find("- **Lerp** `public static Vector3 Lerp(Vector3 a, Vector3 b, float t)`: "), std::string::npos);
  EXPECT_NE(framework.find("## `kyFramework.ky_update`"), std::string::npos);
  // Every page is reached from the index.
  const std::string index = readFile(fs::path(API_REFERENCE_DIR) / "README.md");
  for (const auto& entry : fs::directory_iterator(API_REFERENCE_DIR)) {
    if (entry.path().extension() != ".md" || entry.path().filename() == "README.md") continue;
    // Searches for the link target, as in "](Engine.md)", so a page merely mentioned in the
    // index's text does not pass.
    EXPECT_NE(index.find("](" + entry.path().filename().string() + ")"), std::string::npos) << entry.path();
  }
}

// Order, duplicates and blank lines don't matter to the comparison; a missing file gives an empty
// set.
std::set<std::string> lines(const fs::path& path) {
  std::set<std::string> set;
  std::istringstream in(readFile(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) set.insert(line);
  return set;
}

TEST(ApiReference, WhatHasNoSummaryIsExactlyWhatIsListedAsNotYetDocumented) {
  const auto missing = lines(fs::path(API_REFERENCE_DIR) / "undocumented.txt");
  const auto listed = lines(UNDOCUMENTED_LIST);
  // Without this, an absent generated file would look the same as one with nothing undocumented.
  ASSERT_TRUE(fs::exists(fs::path(API_REFERENCE_DIR) / "undocumented.txt"));
  for (const auto& key : missing)
    EXPECT_TRUE(listed.count(key)) << key << " has no summary: write one (or, for a member that is "
                                   << "not yours to document yet, add it to " << UNDOCUMENTED_LIST << ")";
  // This direction makes the kept list shrink: an entry must be removed once its member gains a
  // summary or disappears.
  for (const auto& key : listed)
    EXPECT_TRUE(missing.count(key)) << key << " has a summary now, or is gone: take it out of "
                                    << UNDOCUMENTED_LIST;
}

}  // namespace
