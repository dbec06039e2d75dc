/*
 * Hands out shared material copies with stencil settings and counts their uses. Add looks for an
 * entry with the same base and settings before making a copy, and Remove drops the entry when its
 * count reaches zero. The entries live in a service of the current player, so each Add that
 * returned a copy needs one matching Remove.
 */
#include "engine/ui/stencil_material.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/player.h"

namespace engine {
namespace {

// Owns the copy through custom; the references handed out do not keep it alive. The settings
// together with base form the lookup key.
struct Entry {
  Ref<Material> base;
  std::unique_ptr<Material> custom;
  int stencilId, operation, compare, colorMask, readMask, writeMask;
  int uses;
};

struct StencilMaterials : PlayerService {
  explicit StencilMaterials(Player&) {}
  std::vector<Entry> entries;
};

StencilMaterials& materials() { return Player::current().service<StencilMaterials>(); }

}  // namespace

Ref<Material> StencilMaterial::Add(const Ref<Material>& baseMaterial, int stencilId, StencilOp operation,
                                   CompareFunction compare, ColorWriteMask colorWriteMask, int readMask,
                                   int writeMask) {
  Material* base = baseMaterial.tryGet();
  // Stencil id 0 with all colour channels written needs no copy. The base returned here has no
  // entry of its own and is not counted.
  if ((stencilId <= 0 && colorWriteMask == ColorWriteMask::All) || !base) return baseMaterial;
  static const char* const kNeeded[] = {"_Stencil",         "_StencilOp",        "_StencilComp",
                                        "_StencilReadMask", "_StencilWriteMask", "_ColorMask"};
  for (const char* property : kNeeded)
    if (!base->HasProperty(property)) {
      Debug::LogWarning("Material " + base->name() + " doesn't have " + property +
                        " property; it draws without the stencil.");
      return baseMaterial;
    }
  auto& all = materials().entries;
  // The address alone is not enough: a destroyed base's address may be reused by a new material,
  // so the entry's base must also be alive.
  for (auto& e : all)
    if (e.base.unsafeGet() == base && e.base.alive() && e.stencilId == stencilId && e.operation == int(operation) &&
        e.compare == int(compare) && e.colorMask == int(colorWriteMask) && e.readMask == readMask &&
        e.writeMask == writeMask) {
      ++e.uses;
      return Ref<Material>(e.custom.get());
    }
  auto custom = std::make_unique<Material>(*base);
  custom->setName("Stencil Id:" + std::to_string(stencilId) + ", Op:" + std::to_string(int(operation)) +
                  ", Comp:" + std::to_string(int(compare)) + ", WriteMask:" + std::to_string(writeMask) +
                  ", ReadMask:" + std::to_string(readMask) + ", ColorMask:" + std::to_string(int(colorWriteMask)) +
                  ", Base:" + base->name());
  custom->SetFloat("_Stencil", float(stencilId));
  custom->SetFloat("_StencilOp", float(operation));
  custom->SetFloat("_StencilComp", float(compare));
  custom->SetFloat("_StencilReadMask", float(readMask));
  custom->SetFloat("_StencilWriteMask", float(writeMask));
  custom->SetFloat("_ColorMask", float(colorWriteMask));
  // Taken before custom is moved from. The move and any growth of the vector transfer only the
  // pointer, so the material keeps its address.
  Ref<Material> made(custom.get());
  all.push_back(Entry{baseMaterial, std::move(custom), stencilId, int(operation), int(compare), int(colorWriteMask),
                      readMask, writeMask, 1});
  return made;
}

void StencilMaterial::Remove(const Ref<Material>& customMaterial) {
  Material* m = customMaterial.tryGet();
  if (!m) return;
  Player* player = Player::currentOrNull();
  auto* service = player ? player->findService<StencilMaterials>() : nullptr;
  if (!service) return;
  auto& all = service->entries;
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->custom.get() == m) {
      // Erasing destroys the copy and invalidates the iterator, so the loop must end here.
      if (--it->uses == 0) all.erase(it);
      return;
    }
}

// Destroys the copies whatever their use counts.
void StencilMaterial::ClearAll() {
  if (Player* player = Player::currentOrNull())
    if (auto* service = player->findService<StencilMaterials>()) service->entries.clear();
}

int StencilMaterial::count() {
  Player* player = Player::currentOrNull();
  auto* service = player ? player->findService<StencilMaterials>() : nullptr;
  return service ? int(service->entries.size()) : 0;
}

}  // namespace engine
