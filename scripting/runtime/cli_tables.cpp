/*
 * Describes the row format of each metadata table as data, so that code working out row layouts or
 * checking cells can loop over columns instead of having a case per table. Small builder functions
 * turn a name, a kind and sometimes a target into a Column, and schemas() strings these into one
 * Schema per table. No widths are stored, since those of heap offsets and table indexes vary with
 * the image. listTable() complements the list columns by naming the indirection table that may
 * stand between a list and its real target.
 */
#include "scripting/runtime/cli_tables.h"

namespace scripting::cli {
namespace {

// Column keeps the name pointer without copying the text, so names must outlive the schemas, as
// string literals do.
Column u8(const char* n) { return {n, Kind::U8}; }
Column u16(const char* n) { return {n, Kind::U16}; }
Column u32(const char* n) { return {n, Kind::U32}; }
Column str(const char* n) { return {n, Kind::String}; }
// Unlike the string and blob kinds, which hold byte offsets into their heaps, a GUID cell holds a
// 1-based entry number.
Column guid(const char* n) { return {n, Kind::Guid}; }
Column blob(const char* n) { return {n, Kind::Blob}; }
Column index(const char* n, Table t) { return {n, Kind::Index, t}; }
// The cell holds only the first row of a run, which ends where the next row's run starts:
// MethodList values 1 and then 4 give the first type methods 1 to 3. Equal neighbours mean an
// empty run.
Column list(const char* n, Table t) { return {n, Kind::List, t}; }
// Here target holds a Coded number, not a Table number, so kind must be looked at first. The
// cell's low tagBits choose the table and the rest is the row: with TypeDefOrRef's 2 bits, 9 is
// tag 1, row 2, hence TypeRef row 2.
Column coded(const char* n, Coded c, bool nullable = false) { return {n, Kind::CodedIdx, c, nullable}; }

}  // namespace

// Entries must stay in the order of the Table enum, because position is the table number: TypeDef
// is 2 and so comes third. Columns must stay in row order too, even unused ones: without
// Constant's one-byte Padding, Parent would be read at offset 1 instead of 2.
const std::array<Schema, kTableCount>& schemas() {
  // Built once, on the first call, with initialization that is thread-safe by the language; later
  // calls share the same constant array.
  static const std::array<Schema, kTableCount> all{{
      {"Module", {u16("Generation"), str("Name"), guid("Mvid"), guid("EncId"), guid("EncBaseId")}},
      // The runtime takes a null scope as "this module".
      {"TypeRef", {coded("ResolutionScope", ResolutionScope, true), str("TypeName"), str("TypeNamespace")}},
      // Interfaces, System.Object and <Module> extend nothing.
      {"TypeDef",
       {u32("Flags"), str("TypeName"), str("TypeNamespace"), coded("Extends", TypeDefOrRef, true),
        list("FieldList", Field), list("MethodList", MethodDef)}},
      {"FieldPtr", {index("Field", Field)}},
      {"Field", {u16("Flags"), str("Name"), blob("Signature")}},
      {"MethodPtr", {index("Method", MethodDef)}},
      {"MethodDef",
       {u32("RVA"), u16("ImplFlags"), u16("Flags"), str("Name"), blob("Signature"), list("ParamList", Param)}},
      {"ParamPtr", {index("Param", Param)}},
      {"Param", {u16("Flags"), u16("Sequence"), str("Name")}},
      {"InterfaceImpl", {index("Class", TypeDef), coded("Interface", TypeDefOrRef)}},
      {"MemberRef", {coded("Class", MemberRefParent), str("Name"), blob("Signature")}},
      {"Constant", {u8("Type"), u8("Padding"), coded("Parent", HasConstant), blob("Value")}},
      {"CustomAttribute", {coded("Parent", HasCustomAttribute), coded("Type", CustomAttributeType), blob("Value")}},
      {"FieldMarshal", {coded("Parent", HasFieldMarshal), blob("NativeType")}},
      {"DeclSecurity", {u16("Action"), coded("Parent", HasDeclSecurity), blob("PermissionSet")}},
      {"ClassLayout", {u16("PackingSize"), u32("ClassSize"), index("Parent", TypeDef)}},
      {"FieldLayout", {u32("Offset"), index("Field", Field)}},
      {"StandAloneSig", {blob("Signature")}},
      {"EventMap", {index("Parent", TypeDef), list("EventList", Event)}},
      {"EventPtr", {index("Event", Event)}},
      {"Event", {u16("EventFlags"), str("Name"), coded("EventType", TypeDefOrRef, true)}},
      {"PropertyMap", {index("Parent", TypeDef), list("PropertyList", Property)}},
      {"PropertyPtr", {index("Property", Property)}},
      {"Property", {u16("Flags"), str("Name"), blob("Type")}},
      {"MethodSemantics", {u16("Semantics"), index("Method", MethodDef), coded("Association", HasSemantics)}},
      {"MethodImpl",
       {index("Class", TypeDef), coded("MethodBody", MethodDefOrRef), coded("MethodDeclaration", MethodDefOrRef)}},
      {"ModuleRef", {str("Name")}},
      {"TypeSpec", {blob("Signature")}},
      {"ImplMap",
       {u16("MappingFlags"), coded("MemberForwarded", MemberForwarded), str("ImportName"),
        index("ImportScope", ModuleRef)}},
      {"FieldRVA", {u32("RVA"), index("Field", Field)}},
      {"ENCLog", {u32("Token"), u32("FuncCode")}},
      {"ENCMap", {u32("Token")}},
      {"Assembly",
       {u32("HashAlgId"), u16("MajorVersion"), u16("MinorVersion"), u16("BuildNumber"), u16("RevisionNumber"),
        u32("Flags"), blob("PublicKey"), str("Name"), str("Culture")}},
      {"AssemblyProcessor", {u32("Processor")}},
      {"AssemblyOS", {u32("OSPlatformID"), u32("OSMajorVersion"), u32("OSMinorVersion")}},
      {"AssemblyRef",
       {u16("MajorVersion"), u16("MinorVersion"), u16("BuildNumber"), u16("RevisionNumber"), u32("Flags"),
        blob("PublicKeyOrToken"), str("Name"), str("Culture"), blob("HashValue")}},
      {"AssemblyRefProcessor", {u32("Processor"), index("AssemblyRef", AssemblyRef)}},
      {"AssemblyRefOS",
       {u32("OSPlatformId"), u32("OSMajorVersion"), u32("OSMinorVersion"), index("AssemblyRef", AssemblyRef)}},
      {"File", {u32("Flags"), str("Name"), blob("HashValue")}},
      {"ExportedType",
       {u32("Flags"), u32("TypeDefId"), str("TypeName"), str("TypeNamespace"),
        coded("Implementation", Implementation)}},
      // A null implementation: the resource lies in this file.
      {"ManifestResource", {u32("Offset"), u32("Flags"), str("Name"), coded("Implementation", Implementation, true)}},
      {"NestedClass", {index("NestedClass", TypeDef), index("EnclosingClass", TypeDef)}},
      {"GenericParam", {u16("Number"), u16("Flags"), coded("Owner", TypeOrMethodDef), str("Name")}},
      {"MethodSpec", {coded("Method", MethodDefOrRef), blob("Instantiation")}},
      {"GenericParamConstraint", {index("Owner", GenericParam), coded("Constraint", TypeDefOrRef)}},
  }};
  return all;
}

// The cases cover the five tables that list columns in schemas() target. No row counts are
// consulted: Field gives FieldPtr even for an image with no FieldPtr rows, so choosing between the
// two is left to the caller.
Table listTable(Table target) {
  switch (target) {
    case Field:
      return FieldPtr;
    case MethodDef:
      return MethodPtr;
    case Param:
      return ParamPtr;
    case Event:
      return EventPtr;
    case Property:
      return PropertyPtr;
    // A table without an indirection table stands for itself, so TypeDef gives TypeDef.
    default:
      return target;
  }
}

}  // namespace scripting::cli
