#include "scripting/runtime/cli_il_operands.h"

#include <array>

namespace scripting::cli {
namespace {

constexpr std::array<Operand, 256> oneByteOperands() {
  std::array<Operand, 256> table{};  // Invalid
  auto set = [&](int from, int to, Operand operand) {
    for (int op = from; op <= to; ++op) table[op] = operand;
  };
  set(0x00, 0x0D, Operand::None);    // nop .. stloc.3
  set(0x0E, 0x13, Operand::U8);      // ldarg.s .. stloc.s
  set(0x14, 0x1E, Operand::None);    // ldnull .. ldc.i4.8
  table[0x1F] = Operand::U8;         // ldc.i4.s
  table[0x20] = Operand::U32;        // ldc.i4
  table[0x21] = Operand::U64;        // ldc.i8
  table[0x22] = Operand::U32;        // ldc.r4
  table[0x23] = Operand::U64;        // ldc.r8
  set(0x25, 0x26, Operand::None);    // dup, pop
  set(0x27, 0x28, Operand::Method);  // jmp, call
  table[0x29] = Operand::Signature;  // calli
  table[0x2A] = Operand::None;       // ret
  set(0x2B, 0x37, Operand::ShortBranch);
  set(0x38, 0x44, Operand::Branch);
  table[0x45] = Operand::Switch;
  set(0x46, 0x6E, Operand::None);      // indirect loads and stores, arithmetic, conversions
  table[0x6F] = Operand::Method;       // callvirt
  set(0x70, 0x71, Operand::Type);      // cpobj, ldobj
  table[0x72] = Operand::String;       // ldstr
  table[0x73] = Operand::Method;       // newobj
  set(0x74, 0x75, Operand::Type);      // castclass, isinst
  table[0x76] = Operand::None;         // conv.r.un
  table[0x79] = Operand::Type;         // unbox
  table[0x7A] = Operand::None;         // throw
  set(0x7B, 0x80, Operand::Field);     // ldfld .. stsfld
  table[0x81] = Operand::Type;         // stobj
  set(0x82, 0x8B, Operand::None);      // conv.ovf.*.un
  set(0x8C, 0x8D, Operand::Type);      // box, newarr
  table[0x8E] = Operand::None;         // ldlen
  table[0x8F] = Operand::Type;         // ldelema
  set(0x90, 0xA2, Operand::None);      // ldelem.* and stelem.*
  set(0xA3, 0xA5, Operand::Type);      // ldelem, stelem, unbox.any
  set(0xB3, 0xBA, Operand::None);      // conv.ovf.*
  table[0xC2] = Operand::Type;         // refanyval
  table[0xC3] = Operand::None;         // ckfinite
  table[0xC6] = Operand::Type;         // mkrefany
  table[0xD0] = Operand::AnyMember;    // ldtoken
  set(0xD1, 0xDC, Operand::None);      // conv.*, add.ovf .. endfinally
  table[0xDD] = Operand::Branch;       // leave
  table[0xDE] = Operand::ShortBranch;  // leave.s
  set(0xDF, 0xE0, Operand::None);      // stind.i, conv.u
  return table;
}

constexpr std::array<Operand, 256> kOneByteOperands = oneByteOperands();

}  // namespace

Operand oneByteOperand(uint8_t op) { return kOneByteOperands[op]; }

Operand twoByteOperand(uint8_t op) {
  switch (op) {
    case 0x00:
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:  // arglist, comparisons
    case 0x0F:
    case 0x11:
    case 0x13:
    case 0x14:
    case 0x17:
    case 0x18:
    case 0x1A:
    case 0x1D:
    case 0x1E:
      return Operand::None;
    case 0x06:
    case 0x07:  // ldftn, ldvirtftn
      return Operand::Method;
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x0E:  // long argument and local forms
      return Operand::U16;
    case 0x12:
    case 0x19:  // unaligned., no.
      return Operand::U8;
    case 0x15:
    case 0x16:
    case 0x1C:  // initobj, constrained., sizeof
      return Operand::Type;
    default:
      return Operand::Invalid;
  }
}

}  // namespace scripting::cli
