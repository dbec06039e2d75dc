#pragma once
// A structural check of a CLI image (a PE file carrying CLI metadata and IL) made before the
// runtime sees the bytes. The runtime trusts every offset, index and length in an image and
// ends the process on the first one out of range, so an image from a content bundle, which
// may be damaged or hostile, is read here first with every read bounded: the PE headers and
// sections, the CLI header, the metadata streams, every column of every table row, the
// signatures the rows point to and the method bodies with the tokens their IL uses.
//
// Pure C++ over the bytes: no runtime calls.

#include <cstddef>
#include <cstdint>
#include <string>

namespace scripting {

// Empty when the image holds together; otherwise what is wrong with it, e.g.
// "row 3 of the TypeDef table: the Extends index points past its table".
std::string cliImageProblem(const char* data, std::size_t size);

// How many methods the image declares as calls into native libraries (P/Invoke: the rows of
// its ImplMap table); 0 for an image that does not hold together.
std::uint32_t cliNativeImportCount(const char* data, std::size_t size);

}  // namespace scripting
