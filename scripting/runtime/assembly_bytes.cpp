#include "scripting/runtime/assembly_bytes.h"

#include <mono/metadata/image.h>
#include <mono/metadata/mono-debug.h>

#include <atomic>
#include <string>

#include "engine/core/exception.h"
#include "scripting/runtime/cli_image_check.h"

namespace scripting {
namespace {

// Shared by the whole process, so numbers do not start again with a new domain.
std::atomic<unsigned> loadCounter{0};

// "HotFixProject.dll" becomes "HotFixProject.17.dll": unique, with the extension kept.
std::string uniqueImageName(std::string_view name) {
  std::string stem(name);
  std::string extension;
  // Only the last dot counts: "Game.Core.dll" becomes "Game.Core.1.dll" on the first load. A name
  // without a dot keeps an empty extension, so "Scripts" becomes "Scripts.1".
  if (auto dot = stem.rfind('.'); dot != std::string::npos) {
    extension = stem.substr(dot);
    stem.resize(dot);
  }
  // fetch_add returns the value before the addition, hence the + 1. Being atomic, it gives two
  // threads loading at once different numbers.
  return stem + "." + std::to_string(loadCounter.fetch_add(1) + 1) + extension;
}

}  // namespace

MonoAssembly* loadAssemblyFromBytes(const char* data, std::size_t size, std::string_view name,
                                    std::span<const char> symbols) {
  if (size == 0 || size > 0x7fffffff)
    throw engine::ArgumentException("assembly '" + std::string(name) + "' has no usable bytes");
  // The runtime trusts the metadata and ends the process on a bad offset or index.
  if (std::string problem = cliImageProblem(data, size); !problem.empty())
    throw engine::Exception("assembly '" + std::string(name) + "' is not a readable image: " + problem);
  std::string imageName = uniqueImageName(name);
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoImage* image = mono_image_open_from_data_with_name(const_cast<char*>(data), static_cast<uint32_t>(size),
                                                         /*need_copy=*/1, &status,
                                                         /*refonly=*/0, imageName.c_str());
  if (!image || status != MONO_IMAGE_OK)
    throw engine::Exception("assembly '" + std::string(name) +
                            "' is not a readable image: " + mono_image_strerror(status));
  // Before the assembly loads: the runtime's load hook gives the image a symbol-less debug
  // record, after which symbols given later are ignored. The runtime copies the bytes.
  if (!symbols.empty() && symbols.size() <= 0x7fffffff && mono_debug_enabled())
    mono_debug_open_image_from_memory(image, reinterpret_cast<const mono_byte*>(symbols.data()),
                                      static_cast<int>(symbols.size()));
  MonoAssembly* assembly = mono_assembly_load_from_full(image, imageName.c_str(), &status, /*refonly=*/0);
  // The assembly holds its own reference to the image.
  mono_image_close(image);
  if (!assembly || status != MONO_IMAGE_OK)
    throw engine::Exception("assembly '" + std::string(name) + "' could not be loaded: " + mono_image_strerror(status));
  return assembly;
}

}  // namespace scripting
