#include "tools/abpack/packer.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/asset_kind.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/file_bytes.h"
#include "tools/abpack/bundle_writer.h"
#include "tools/abpack/generated_files.h"

namespace abpack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;

// The entries are ready for WriteArchive, with bundle.json first. The dependencies join those
// listed in the description with those found in references, without the bundle itself.
struct PackedBundle {
  std::string name;
  std::vector<std::string> dependencies;
  std::vector<ArchiveEntry> entries;
};

// Keeps first-seen order, so the same description and files give the same dependency list and
// index text.
void addUnique(std::vector<std::string>& list, const std::string& value) {
  for (auto& v : list)
    if (v == value) return;
  list.push_back(value);
}

// Every bundle named by a reference anywhere in the value.
void collectReferences(const Json& value, std::vector<std::string>& bundles) {
  if (value.is_object()) {
    if (auto ref = value.find("$ref"); ref != value.end() && ref->is_object())
      if (auto b = ref->find("bundle"); b != ref->end() && b->is_string()) addUnique(bundles, b->get<std::string>());
    for (auto& [key, child] : value.items()) collectReferences(child, bundles);
  } else if (value.is_array()) {
    for (auto& child : value) collectReferences(child, bundles);
  }
}

bool isJsonKind(engine::AssetKind kind) {
  using K = engine::AssetKind;
  return kind == K::Template || kind == K::Scene || kind == K::Material || kind == K::Shader || kind == K::Manifest;
}

bool packBundle(const Json& spec, const fs::path& sourceDir, PackedBundle& out, std::string& error) {
  if (!spec.is_object() || !spec.contains("name") || !spec["name"].is_string()) {
    error = "a bundle needs a name";
    return false;
  }
  out.name = spec["name"].get<std::string>();
  if (!engine::IsSafeRelativePath(out.name)) {
    error = "the bundle name \"" + out.name + "\" would leave the bundle root";
    return false;
  }
  for (auto& d : spec.value("dependencies", Json::array()))
    if (d.is_string()) addUnique(out.dependencies, d.get<std::string>());

  Json assets = Json::array();
  int generated = 0;
  for (const Json& asset : spec.value("assets", Json::array())) {
    if (!asset.is_object() || !asset.contains("name") || !asset.contains("type") || !asset["type"].is_string()) {
      error = out.name + ": an asset needs a name and a type";
      return false;
    }
    auto kind = engine::ParseAssetKind(asset["type"].get<std::string>());
    if (!kind) {
      error = out.name + ": unknown asset type " + asset["type"].get<std::string>();
      return false;
    }
    Json entry = asset;
    entry.erase("generate");
    Bytes bytes;
    std::string entryName;
    if (asset.contains("generate")) {
      if (!GenerateFile(asset["generate"], bytes, error)) {
        error = out.name + ": " + error;
        return false;
      }
      entryName = "assets/generated/" + std::to_string(generated++);
    } else if (asset.contains("file")) {
      std::string file = asset["file"].get<std::string>();
      if (!engine::IsSafeRelativePath(file)) {
        error = out.name + ": the file \"" + file + "\" leaves the source folder";
        return false;
      }
      if (!engine::ReadFileBytes((sourceDir / file).string(), bytes, error)) {
        error = out.name + ": " + error;
        return false;
      }
      entryName = "assets/" + file;
    }
    if (!entryName.empty()) {
      if (isJsonKind(*kind)) {
        Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (parsed.is_discarded()) {
          error = out.name + ": " + entryName + " is not JSON";
          return false;
        }
        collectReferences(parsed, out.dependencies);
      }
      entry["file"] = entryName;
      bool present = false;
      for (auto& e : out.entries) present = present || e.name == entryName;
      if (!present) out.entries.push_back({entryName, std::move(bytes)});
    }
    collectReferences(entry, out.dependencies);
    assets.push_back(std::move(entry));
  }
  std::erase(out.dependencies, out.name);
  Json index = {{"format", 1}, {"name", out.name}, {"dependencies", out.dependencies}, {"assets", assets}};
  std::string text = index.dump(2) + "\n";
  out.entries.insert(out.entries.begin(), {"bundle.json", Bytes(text.begin(), text.end())});
  return true;
}

bool writeFile(const fs::path& path, const Bytes& bytes, std::string& error) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // One check after the write covers a failed open as well, since writing to an unopened stream
  // leaves it failed.
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool Pack(const std::string& descriptionPath, const std::string& sourceDir, const std::string& outputDir,
          std::string& error) {
  Bytes raw;
  if (!engine::ReadFileBytes(descriptionPath, raw, error)) return false;
  Json description = Json::parse(raw.begin(), raw.end(), nullptr, false);
  if (description.is_discarded() || !description.is_object()) {
    error = descriptionPath + ": not a JSON object";
    return false;
  }

  std::vector<PackedBundle> bundles;
  std::set<std::string> names;
  for (const Json& spec : description.value("bundles", Json::array())) {
    PackedBundle bundle;
    if (!packBundle(spec, sourceDir, bundle, error)) return false;
    if (!names.insert(bundle.name).second) {
      error = "the bundle " + bundle.name + " is described twice";
      return false;
    }
    bundles.push_back(std::move(bundle));
  }

  if (description.value("manifest", true)) {
    Json deps = Json::object();
    for (auto& b : bundles) deps[b.name] = b.dependencies;
    Json manifestBundle = {{"name", "ab"},
                           {"assets", Json::array({{{"name", "AssetBundleManifest"},
                                                    {"type", "manifest"},
                                                    {"generate", {{"text", Json{{"bundles", deps}}.dump(2)}}}}})}};
    PackedBundle manifest;
    if (!packBundle(manifestBundle, sourceDir, manifest, error)) return false;
    bundles.push_back(std::move(manifest));
  }

  fs::path out(outputDir);
  for (auto& b : bundles) {
    fs::path path = out / b.name;
    fs::create_directories(path.parent_path());
    if (!WriteArchive(path.string(), b.entries, error)) return false;
  }
  // Files written as they are: damaged bundles and other non-bundle fixtures.
  for (const Json& file : description.value("raw", Json::array())) {
    std::string path = file.value("path", std::string());
    if (!engine::IsSafeRelativePath(path)) {
      error = "the raw file \"" + path + "\" would leave the output folder";
      return false;
    }
    Bytes bytes;
    if (!GenerateFile(file.value("generate", Json::object()), bytes, error)) return false;
    if (!writeFile(out / path, bytes, error)) return false;
  }
  return true;
}

}  // namespace abpack
