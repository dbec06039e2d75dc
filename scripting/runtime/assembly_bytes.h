#pragma once
// Loading an assembly from bytes into the current domain.
//
// The bytes are copied, each load gets an image name of its own and the image is closed at
// once: Mono caches images by name, and a kept image or a reused name makes a later load of
// that name run the old code.

#include <mono/metadata/assembly.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace scripting {

// Throws engine::Exception when the bytes are not an assembly Mono can load. `symbols`, when
// not empty, is the assembly's symbol file (the format the C# compiler writes with -debug):
// stack traces then name source files and lines. Symbols that do not match the image are
// ignored (the runtime warns on standard error) and the assembly loads without them.
MonoAssembly* loadAssemblyFromBytes(const char* data, std::size_t size, std::string_view name,
                                    std::span<const char> symbols = {});

}  // namespace scripting
