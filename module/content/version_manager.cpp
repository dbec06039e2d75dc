#include "module/content/version_manager.h"

#include <filesystem>
#include <fstream>

#include "engine/text/number_parse.h"
#include "engine/text/white_space.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/content_files.h"
#include "module/framework/app_const.h"
#include "module/framework/loger.h"

namespace Manager {

VersionManager& VersionManager::Instance() {
  static VersionManager instance;
  return instance;
}

void VersionManager::CheckGameVersion(std::int64_t gv, ProgressCallback result) {
  Loger::Debug("=============== pVersion:" + std::to_string(PVersion()));
  localGV = gv;
  if (result) result(std::nullopt);
}

void VersionManager::CheckVersionFinish() {
  if (UpdateProgress) UpdateProgress(std::vector<float>{1.0f});
}

void VersionManager::ResetForTests() {
  hot_url.clear();
  signatureKey.reset();
  localTime = nullptr;
  serverURL.clear();
  serverGV = 0;
  localGV = 0;
  UpdateProgress = nullptr;
  _localConf.reset();
  _serverConf.reset();
  _newConf.reset();
  Instance() = VersionManager();
}

namespace {

// What LoadLocalConf waits for: the shipped list and, when the persistent file exists, the
// persistent one.
struct LocalChoice {
  bool persistentExists = false;
  std::string persistentRoot;
  std::string persistentFile;
  std::string shippedRoot;
  std::shared_ptr<VersionFile> persistent;
  std::shared_ptr<VersionFile> shipped;
  std::function<void()> finish;
  // Hears, once, why no choice can be made (an update waiting for the choice).
  std::function<void(const std::string&)> failed;

  void fail(const std::string& why) {
    if (!failed) return;
    auto once = std::move(failed);
    failed = nullptr;
    once(why);
  }
};

std::string trimmed(const std::string& text) { return std::string(engine::trimWhiteSpace(text)); }

// Every file the persistent list names, then the list itself.
void deletePersistentContent(const LocalChoice& choice) {
  std::error_code ec;
  if (choice.persistent->dicAB)
    for (const auto& [path, entry] : *choice.persistent->dicAB) {
      const std::string file = trimmed(choice.persistentRoot + path);
      if (std::filesystem::exists(file, ec)) std::filesystem::remove(file, ec);
    }
  std::filesystem::remove(choice.persistentFile, ec);
  std::filesystem::remove(choice.persistentFile + VersionManager::SIGNATURE_EXT_NAME, ec);
}

void decide(const std::shared_ptr<LocalChoice>& choice) {
  if (!choice->shipped || (choice->persistentExists && !choice->persistent)) return;
  std::shared_ptr<VersionFile> chosen = choice->shipped;
  if (choice->persistentExists) {
    const std::string& persistentVersion = choice->persistent->fVersion;
    const std::string& shippedVersion = choice->shipped->fVersion;
    Loger::Debug("热更版本：" + persistentVersion);
    Loger::Debug("原始版本：" + shippedVersion);
    if (persistentVersion == shippedVersion) {
      chosen = choice->persistent;
    } else if (persistentVersion.find('.') == std::string::npos) {
      std::int64_t persistentNumber = 0, shippedNumber = 0;
      if (!engine::tryParseInt64(persistentVersion, persistentNumber) ||
          !engine::tryParseInt64(shippedVersion, shippedNumber)) {
        const std::string why = "The content versions \"" + persistentVersion + "\" and \"" + shippedVersion +
                                "\" are not numbers; no content is chosen";
        Loger::Error(why);
        choice->fail(why);
        return;
      }
      if (persistentNumber < shippedNumber) {
        deletePersistentContent(*choice);
      } else {
        chosen = choice->persistent;
      }
    }
  }
  VersionManager::_localConf = chosen;
  AssetBundleDownloadInfo::AB_PATH = chosen == choice->shipped ? choice->shippedRoot : choice->persistentRoot;
  VersionManager::_newConf = std::make_shared<VersionFile>(chosen->vDate);
  if (choice->finish) choice->finish();
}

}  // namespace

void VersionManager::LoadLocalConf(std::function<void()> finish) { chooseLocal(std::move(finish), nullptr); }

void VersionManager::chooseLocal(std::function<void()> finish, std::function<void(const std::string&)> failed) {
  AssetBundleDownloadInfo::AB_PATH.clear();
  _localConf.reset();
  _newConf.reset();
  auto choice = std::make_shared<LocalChoice>();
  choice->finish = std::move(finish);
  choice->failed = std::move(failed);
  choice->persistentRoot = AppConst::PersistentDataABPath().value_or("");
  choice->shippedRoot = AppConst::StreamingAssetsABPath().value_or("");
  choice->persistentFile = trimmed(choice->persistentRoot) + CONF_FILE_NAME;
  const std::string shippedFile = choice->shippedRoot + CONF_FILE_NAME;
  Loger::Debug("热更地址：" + choice->persistentFile);
  Loger::Debug("原始地址：" + shippedFile);

  std::error_code ec;
  choice->persistentExists = std::filesystem::exists(choice->persistentFile, ec);
  if (choice->persistentExists) {
    _downLoad.loadTXT("file://" + choice->persistentFile,
                      [choice](const std::optional<std::string>& error, const std::string& text) {
                        if (error && !error->empty()) {
                          choice->fail("The downloaded content list cannot be read: " + *error);
                          return;
                        }
                        if (signatureKey && !SignatureMatches(*signatureKey, text, choice->persistentFile)) {
                          // Not what the content server signed: the shipped content is used.
                          Loger::Error("The downloaded content list failed its signature check and is not used: " +
                                       choice->persistentFile);
                          choice->persistentExists = false;
                        } else {
                          choice->persistent = std::make_shared<VersionFile>(text);
                        }
                        decide(choice);
                      });
  } else {
    Loger::Debug("不存在文件:" + choice->persistentFile);
  }
  _downLoad.loadTXT(shippedFile, [choice](const std::optional<std::string>& error, const std::string& text) {
    if (error && !error->empty()) {
      choice->fail("The shipped content list cannot be read: " + *error);
      return;
    }
    choice->shipped = std::make_shared<VersionFile>(text);
    decide(choice);
  });
}

}  // namespace Manager
