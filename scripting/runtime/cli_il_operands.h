#pragma once
// The operand each IL instruction carries, by opcode.

#include <cstdint>

namespace scripting::cli {

enum class Operand : uint8_t {
  Invalid,
  None,
  U8,
  U16,
  U32,
  U64,
  ShortBranch,
  Branch,
  Switch,
  String,
  Method,
  Field,
  Type,
  Signature,
  AnyMember
};

// The instruction of one byte.
Operand oneByteOperand(uint8_t op);
// The instruction after the 0xFE prefix.
Operand twoByteOperand(uint8_t op);

}  // namespace scripting::cli
