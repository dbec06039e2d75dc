#pragma once
// Writes the facade's C# declarations for a binding table: for every bound class a partial
// type whose public members call private internal-call externs. The hand-written parts of the
// facade (scripting/facade) complete the same partial types.

#include <string>
#include <string_view>

namespace scripting {

class BindingTable;

// The library's classes (the facade), or the extension units' (a test's own natives, compiled
// into the test's script assembly).
enum class FacadePart { Library, Extensions };
std::string writeFacadeSource(const BindingTable& table, FacadePart part = FacadePart::Library);

// C# literals for constants.
std::string csStringLiteral(std::string_view text);
std::string csFloatLiteral(float value);
// The shortest text that reads back as the same double; the infinities and NaN by name.
std::string csDoubleLiteral(double value);

}  // namespace scripting
