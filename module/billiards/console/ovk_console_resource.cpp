/*
 * Describes the console as a JSON object tree and turns that tree into a template, with two
 * configure functions that copy JSON properties into component fields. The type strings in the
 * tree must equal the names registered here, and its property keys must equal those the configure
 * functions look up. The panel and the spawn point are named by path, and the console receives
 * those paths as plain strings.
 */
#include "module/billiards/console/ovk_console_resource.h"

#include <nlohmann/json.hpp>

#include "engine/content/asset_store.h"
#include "engine/content/component_registry.h"
#include "engine/core/ref.h"
#include "module/billiards/console/ovk_console.h"
#include "module/billiards/console/ovk_console_log.h"

namespace ovk::console {

namespace {

using Json = nlohmann::ordered_json;

// A panel across the top half of the screen, hidden until the first message; its lines are
// made under the scroll view's content.
Json consoleTree() {
  const Json stretch = {{"anchorMin", {0, 0}},
                        {"anchorMax", {1, 1}},
                        {"pivot", {0.5, 0.5}},
                        {"anchoredPosition", {0, 0}},
                        {"sizeDelta", {0, 0}}};
  const Json line = {{"name", "OvkConsoleLog"},
                     {"rect",
                      {{"anchorMin", {0, 1}},
                       {"anchorMax", {1, 1}},
                       {"pivot", {0.5, 1}},
                       {"anchoredPosition", {0, 0}},
                       {"sizeDelta", {0, 28}}}},
                     {"components", {{{"type", "OvkConsoleLog"}, {"properties", {{"color", {1, 1, 1, 1}}}}}}}};
  // Only the Visual child starts inactive; the console component sits on the root above it, so
  // hiding the panel leaves the component's own object alone. In these initializers a braced list
  // of pairs that each begin with a string becomes a JSON object, so the extra braces around a
  // single component or child are what make it a one-element array.
  return {{"name", "OvkConsole"},
          {"rect", stretch},
          {"components",
           {{{"type", "OvkConsole"},
             {"properties",
              {{"maximumLogInstances", 100},
               {"visual", "Visual"},
               {"spawnPoint", "Visual/Scroll View/Viewport/Content"},
               {"lineTemplate", line}}}}}},
          {"children",
           {{{"name", "Visual"},
             {"active", false},
             {"rect",
              {{"anchorMin", {0, 0.5}},
               {"anchorMax", {1, 1}},
               {"pivot", {0.5, 1}},
               {"anchoredPosition", {0, 0}},
               {"sizeDelta", {0, 0}}}},
             {"children",
              {{{"name", "Scroll View"},
                {"rect", stretch},
                {"children",
                 {{{"name", "Viewport"},
                   {"rect", stretch},
                   {"children", {{{"name", "Content"}, {"rect", stretch}}}}}}}}}}}}}};
}

void configureConsole(OvkConsole& console, const Json& properties, const engine::AssetResolver&) {
  // A missing key gives 100. The cast narrows to 16 bits, so the value has to stay at or below
  // 32767.
  console._maximumLogInstances = static_cast<std::int16_t>(properties.value("maximumLogInstances", 100));
  console._visualPath = properties.value("visual", std::string());
  console._spawnPointPath = properties.value("spawnPoint", std::string());
  // Without an object under this key the console keeps the template reference it already has.
  if (auto line = properties.find("lineTemplate"); line != properties.end() && line->is_object()) {
    console._logTemplate = engine::AssetStore::current().create<engine::GameObjectTemplate>(*line, "");
  }
}

void configureLine(OvkConsoleLog& log, const Json& properties, const engine::AssetResolver&) {
  // Anything but a four-element array leaves the label's colour as it was, white on a new line.
  if (auto c = properties.find("color"); c != properties.end() && c->is_array() && c->size() == 4) {
    log._msgLabel.color =
        engine::Color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>());
  }
  // Unlike the colour, a missing text overwrites the label with an empty string.
  log._msgLabel.text = properties.value("text", std::string());
}

engine::Ref<engine::GameObjectTemplate>& cachedResource() {
  static engine::Ref<engine::GameObjectTemplate> resource;
  return resource;
}

}  // namespace

void RegisterConsoleComponents() {
  engine::ComponentRegistry::Register<OvkConsole>("OvkConsole", configureConsole);
  engine::ComponentRegistry::Register<OvkConsoleLog>("OvkConsoleLog", configureLine);
}

engine::GameObjectTemplate& ConsoleResource() {
  engine::Ref<engine::GameObjectTemplate>& resource = cachedResource();
  // Covers both the first call and a cached template that has since died, so the reference
  // returned should be fetched anew rather than stored.
  if (!resource.alive()) {
    resource = engine::AssetStore::current().create<engine::GameObjectTemplate>(consoleTree(), "");
  }
  return *resource;
}

}  // namespace ovk::console
