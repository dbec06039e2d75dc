// Host messages: the text a host hands the module, parsed as the bridge parses it, within the
// nesting limit. No accepted value nests deeper than the limit, and the scan of the text made
// before parsing never finds less nesting than the value has. Every accepted message is then
// written to the log as the shell writes it, credentials masked: the masked text is JSON
// again, no deeper than the message, and masking it again changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/json_depth.h"
#include "module/shell/credential_mask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::ordered_json message = engine::parseJsonWithinDepth(text);
  if (message.is_discarded()) return 0;
  const std::size_t depth = engine::jsonValueDepth(message);
  if (depth > engine::kMaxJsonDepth || depth > engine::jsonTextDepth(text)) std::abort();
  for (const std::string& masked : {Manager::maskedJsonText(message), Manager::maskedRequestHeaderText(message)}) {
    const nlohmann::ordered_json again = engine::parseJsonWithinDepth(masked);
    if (again.is_discarded() || engine::jsonValueDepth(again) > depth) std::abort();
    if (Manager::maskedJsonText(again) != masked) std::abort();
  }
  return 0;
}
