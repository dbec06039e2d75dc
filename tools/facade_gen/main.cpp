// facade_gen [--extensions] <output.cs>: writes the facade's C# declarations from the binding
// tables, or with --extensions those of the extension units linked into this program (a
// test's own natives). The file is rewritten only when its text changes, so that an unrelated
// change to the scripting library does not rebuild every script assembly.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "scripting/binding/binding_table.h"
#include "scripting/binding/csharp_writer.h"

int main(int argc, char** argv) {
  bool extensions = argc == 3 && std::string(argv[1]) == "--extensions";
  if (argc != 2 && !extensions) {
    std::cerr << "usage: facade_gen [--extensions] <output.cs>\n";
    return 2;
  }
  const char* path = argv[argc - 1];
  try {
    std::string text =
        scripting::writeFacadeSource(scripting::BindingTable::global(),
                                     extensions ? scripting::FacadePart::Extensions : scripting::FacadePart::Library);
    std::string existing;
    if (std::ifstream in(path, std::ios::binary); in)
      existing.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (existing == text) return 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "facade_gen: cannot write " << path << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "facade_gen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
