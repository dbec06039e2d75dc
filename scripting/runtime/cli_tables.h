#pragma once
// The metadata tables of a CLI image: their numbers, the coded indexes that point into
// several of them, and the columns of each table's rows.

#include <array>
#include <cstdint>
#include <vector>

namespace scripting::cli {

enum Table : uint8_t {
  Module,
  TypeRef,
  TypeDef,
  FieldPtr,
  Field,
  MethodPtr,
  MethodDef,
  ParamPtr,
  Param,
  InterfaceImpl,
  MemberRef,
  Constant,
  CustomAttribute,
  FieldMarshal,
  DeclSecurity,
  ClassLayout,
  FieldLayout,
  StandAloneSig,
  EventMap,
  EventPtr,
  Event,
  PropertyMap,
  PropertyPtr,
  Property,
  MethodSemantics,
  MethodImpl,
  ModuleRef,
  TypeSpec,
  ImplMap,
  FieldRva,
  EncLog,
  EncMap,
  Assembly,
  AssemblyProcessor,
  AssemblyOs,
  AssemblyRef,
  AssemblyRefProcessor,
  AssemblyRefOs,
  File,
  ExportedType,
  ManifestResource,
  NestedClass,
  GenericParam,
  MethodSpec,
  GenericParamConstraint,
  kTableCount
};

constexpr uint8_t kUnused = 0xFF;

struct CodedIndex {
  const char* name;
  uint8_t tagBits;
  uint8_t count;
  std::array<uint8_t, 22> targets;
};

enum Coded : uint8_t {
  TypeDefOrRef,
  HasConstant,
  HasCustomAttribute,
  HasFieldMarshal,
  HasDeclSecurity,
  MemberRefParent,
  HasSemantics,
  MethodDefOrRef,
  MemberForwarded,
  Implementation,
  CustomAttributeType,
  ResolutionScope,
  TypeOrMethodDef,
  kCodedCount
};

inline const std::array<CodedIndex, kCodedCount> kCoded{{
    {"TypeDefOrRef", 2, 3, {TypeDef, TypeRef, TypeSpec}},
    {"HasConstant", 2, 3, {Field, Param, Property}},
    {"HasCustomAttribute", 5, 22, {MethodDef,        Field,        TypeRef,
                                   TypeDef,          Param,        InterfaceImpl,
                                   MemberRef,        Module,       DeclSecurity,
                                   Property,         Event,        StandAloneSig,
                                   ModuleRef,        TypeSpec,     Assembly,
                                   AssemblyRef,      File,         ExportedType,
                                   ManifestResource, GenericParam, GenericParamConstraint,
                                   MethodSpec}},
    {"HasFieldMarshal", 1, 2, {Field, Param}},
    {"HasDeclSecurity", 2, 3, {TypeDef, MethodDef, Assembly}},
    {"MemberRefParent", 3, 5, {TypeDef, TypeRef, ModuleRef, MethodDef, TypeSpec}},
    {"HasSemantics", 1, 2, {Event, Property}},
    {"MethodDefOrRef", 1, 2, {MethodDef, MemberRef}},
    {"MemberForwarded", 1, 2, {Field, MethodDef}},
    {"Implementation", 2, 3, {File, AssemblyRef, ExportedType}},
    {"CustomAttributeType", 3, 5, {kUnused, kUnused, MethodDef, MemberRef, kUnused}},
    {"ResolutionScope", 2, 4, {Module, ModuleRef, AssemblyRef, TypeRef}},
    {"TypeOrMethodDef", 1, 2, {TypeDef, MethodDef}},
}};

enum class Kind : uint8_t { U8, U16, U32, String, Guid, Blob, Index, List, CodedIdx };

struct Column {
  const char* name;
  Kind kind;
  uint8_t target = 0;     // the table of an Index or List, the coded index of a CodedIdx
  bool nullable = false;  // 0 stands for "none" here
};

struct Schema {
  const char* name;
  std::vector<Column> columns;
};

// Every table's name and columns, by table number.
const std::array<Schema, kTableCount>& schemas();

// The table a list column ranges over: its indirection table when the image has one.
Table listTable(Table target);

// Where a table's rows lie in the table stream, and the offset and width of each column in a row.
struct TableLayout {
  uint32_t rows = 0;
  uint32_t rowSize = 0;
  uint64_t base = 0;  // in the table stream
  std::vector<uint8_t> offsets;
  std::vector<uint8_t> sizes;
};

}  // namespace scripting::cli
