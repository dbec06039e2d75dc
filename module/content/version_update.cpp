// The update pipeline of VersionManager: the server's game version and list, the
// comparison, and the routine that downloads, checks and moves every changed file into
// place, saving progress as it goes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/routine.h"
#include "engine/net/file_download.h"
#include "engine/text/number_parse.h"
#include "engine/text/white_space.h"
#include "module/content/content_files.h"
#include "module/content/version_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/loger.h"
#include "module/framework/util.h"
#include "module/shell/game_manager.h"

namespace Manager {
namespace {

std::string trimmed(const std::string& text) { return std::string(engine::trimWhiteSpace(text)); }

bool contains(const std::vector<std::string>& list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The most bytes a download of the entry may bring: its size and a kilobyte of rounding, or
// the bound of any file when the list gives no size.
std::uint64_t byteBound(const AbConf& entry) {
  if (entry.fileSize > 0.0f) return std::uint64_t(std::ceil(double(entry.fileSize) * 1024.0)) + 1024;
  return std::uint64_t(VersionManager::kMaxFileKilobytes) * 1024;
}

// The size the list gives matches the bytes within the rounding of its kilobyte form.
bool sizeMatches(const AbConf& entry, std::uint64_t bytes) {
  if (entry.fileSize <= 0.0f) return true;
  return std::fabs(double(bytes) / 1024.0 - double(entry.fileSize)) <= 1.0;
}

}  // namespace

// The routine of one pass over the files to download.
struct UpdatePass {
  static engine::Routine run(VersionManager& vm);
};

void VersionManager::UpdateContent(ProgressCallback result) {
  if (_running) {
    Loger::Error("A content update is already running");
    if (result) result(std::vector<float>{});
    return;
  }
  auto cannotChoose = [result](const std::string& why) {
    Loger::Error("The content cannot be updated: " + why);
    if (result) result(std::vector<float>{});
  };
  chooseLocal(
      [this, result] {
        BuildServerURL();
        if (hot_url.empty()) {
          Loger::Error("No content server is set; the content cannot be updated");
          if (result) result(std::vector<float>{});
          return;
        }
        _downLoad.loadTXT(
            serverURL + SERVER_VERSION_FILE_NAME,
            [this, result](const std::optional<std::string>& error, const std::string& text) {
              OnServerVersion(error, text, result);
            },
            64);
      },
      cannotChoose);
}

void VersionManager::BuildServerURL() {
  serverURL = hot_url + (GameManager::TEST ? "TEST/" : "MAIN/") + "ANDROID/" + std::to_string(PVersion()) + "/";
}

void VersionManager::OnServerVersion(const std::optional<std::string>& error, const std::string& text,
                                     ProgressCallback result) {
  if (error && !error->empty()) {
    if (result) result(std::vector<float>{});
    return;
  }
  std::int64_t version = 0;
  serverGV = engine::tryParseInt64(text, version) ? version : 0;
  Loger::Debug("当前版本: " + std::to_string(localGV));
  Loger::Debug("远程版本: " + std::to_string(serverGV));
  UpdateProgress = std::move(result);
  LoadServerConf();
}

void VersionManager::LoadServerConf() {
  const std::string url = serverURL + std::to_string(serverGV) + "/" + CONF_FILE_NAME;
  Loger::Debug("----------------- load Server Conf : " + url);
  _downLoad.loadTXT(
      url,
      [this, url](const std::optional<std::string>& error, const std::string& text) {
        // An error page is not a list: a failed fetch reads as a blank list, which counts as
        // missing.
        _serverConf = std::make_shared<VersionFile>(error && !error->empty() ? std::string() : text);
        if (!signatureKey) {
          acceptServerConf(url);
          return;
        }
        _downLoad.loadTXT(
            url + SIGNATURE_EXT_NAME,
            [this, url](const std::optional<std::string>&, const std::string& signature) {
              if (!_serverConf || !signatureKey->Verify(_serverConf->vDate, signature)) {
                _serverConf.reset();
                fail("The content list failed its signature check and is refused: " + url);
                return;
              }
              _serverSignature = trimmed(signature);
              acceptServerConf(url);
            },
            1024);
      },
      kMaxVersionFileBytes);
}

void VersionManager::acceptServerConf(const std::string& url) {
  if (!_serverConf->refusedPaths.empty()) {
    const std::string path = _serverConf->refusedPaths.front();
    _serverConf.reset();
    fail("The content list " + url + " names a file outside the content root and is refused: " + path);
    return;
  }
  if (_serverConf->tooManyEntries) {
    _serverConf.reset();
    fail("The content list " + url + " lists more than " + std::to_string(VersionFile::kMaxEntries) +
         " files and is refused");
    return;
  }
  if (_serverConf->dicAB)
    for (const auto& [path, entry] : *_serverConf->dicAB)
      if (!(entry.fileSize >= 0.0f && entry.fileSize <= kMaxFileKilobytes)) {
        const std::string message =
            "The content list " + url + " gives " + path + " a size out of bounds and is refused";
        _serverConf.reset();
        fail(message);
        return;
      }
  CompareVersion();
}

void VersionManager::CompareVersion() {
  // A blank server list (nothing arrived) counts as missing.
  if (!_localConf || !_serverConf || !_serverConf->dicAB) {
    if (UpdateProgress) UpdateProgress(std::vector<float>{});
    Loger::Error("--------------- version conf error !!!");
    return;
  }
  if (_localConf->fVersion != _serverConf->fVersion) {
    std::vector<AbConf> files;
    for (const auto& [path, entry] : *_serverConf->dicAB) {
      const AbConf* local = _localConf->dicAB ? _localConf->dicAB->find(path) : nullptr;
      if (!local || local->md5 != entry.md5) files.push_back(entry);
    }
    if (!files.empty()) {
      startUpdate(std::move(files));
      return;
    }
  }
  if (UpdateProgress) UpdateProgress(std::nullopt);
}

void VersionManager::fail(const std::string& message) {
  Loger::Error(message);
  _running = false;
  if (UpdateProgress) UpdateProgress(std::vector<float>{});
}

std::string VersionManager::persistentRoot() const { return trimmed(AppConst::PersistentDataABPath().value_or("")); }

void VersionManager::startUpdate(std::vector<AbConf> files) {
  if (persistentRoot().empty()) {
    fail("There is no persistent content folder to update");
    return;
  }
  _listCurDownloadFile = std::move(files);
  _running = true;
  if (!Util::StartCoro(UpdatePass::run(*this).toEnumerator()).valid()) fail("No game manager runs the content update");
}

engine::Routine UpdatePass::run(VersionManager& vm) {
  // A pass whose routine is stopped from outside (its host object destroyed, the player
  // ended) ends as a failure: the caller hears it, and its download counts no more.
  struct Ending {
    VersionManager& vm;
    bool reported = false;
    ~Ending() {
      if (reported) return;
      vm._running = false;
      // Its file must not be written behind the next pass's back.
      if (vm._download) vm._download->Abort();
      vm._download.reset();
      Loger::Error("The content update was stopped before it ended");
      if (VersionManager::UpdateProgress) VersionManager::UpdateProgress(std::vector<float>{});
    }
  } ending{vm};
  vm._curDownFileSize = 0.0f;
  vm._listDownloadFinishFile.clear();
  vm._listDownloadErrorFile.clear();
  vm._allFileSize = 0.0f;
  for (const auto& file : vm._listCurDownloadFile) vm._allFileSize += file.fileSize;
  int count = 0;
  float size = 0.0f;
  const std::string baseUrl = VersionManager::serverURL + std::to_string(VersionManager::serverGV) + "/";
  const std::string root = vm.persistentRoot();
  const auto files = vm._listCurDownloadFile;

  for (const auto& file : files) {
    const std::string& path = *file.path;
    vm._curFileName = path;
    const std::string local = trimmed(root + path);
    const std::string temp = local + VersionManager::TMP_EXT_NAME;
    vm.downLoadFile(file, baseUrl);
    while (!contains(vm._listDownloadFinishFile, path) && !contains(vm._listDownloadErrorFile, path))
      co_yield engine::WaitForEndOfFrame();
    ++count;
    if (contains(vm._listDownloadFinishFile, path)) {
      vm._curDownFileSize += file.fileSize;
      const bool resumed = vm._download && vm._download->resumed();
      // The MD5 of the ".tmp" file, taken as its bytes were written (the same digest
      // MD5::Md5File gives, without reading the file again).
      const std::string md5 = vm._download ? vm._download->md5() : std::string();
      std::string error;
      if (md5 != file.md5.value_or("")) {
        std::erase(vm._listDownloadFinishFile, path);
        if (resumed) {
          // The kept part was not the start of this file: fetch it whole in the retry pass.
          Loger::Error("The continued download of " + path + " does not match its MD5; it is fetched again");
          std::remove(temp.c_str());
          vm._listDownloadErrorFile.push_back(path);
        } else {
          Loger::Error("md5校验错误 : " + path);
          ending.reported = true;
          vm.fail("The content update stopped: " + path + " does not match its MD5");
          co_return;
        }
      } else if (!MoveIntoPlace(temp, local, error)) {
        Loger::Error(error);
        std::erase(vm._listDownloadFinishFile, path);
        vm._listDownloadErrorFile.push_back(path);
      } else {
        size += file.fileSize;
      }
    }
    if (count > 9 || size >= 2048.0f) {
      count = 0;
      size = 0.0f;
      vm.saveConf();
    }
  }

  if (!vm._listDownloadErrorFile.empty()) {
    ending.reported = true;
    if (vm._bSecondLoad) {
      vm.fail("The content update ended with " + std::to_string(vm._listDownloadErrorFile.size()) +
              " files that failed twice, the first " + vm._listDownloadErrorFile.front());
      co_return;
    }
    vm.saveConf();
    vm._bSecondLoad = true;
    VersionManager::_localConf = VersionManager::_newConf;
    vm._running = false;
    vm.CompareVersion();
    co_return;
  }
  ending.reported = true;
  vm.finishUpdate();
}

void VersionManager::downLoadFile(const AbConf& file, const std::string& baseUrl) {
  const std::string local = trimmed(persistentRoot() + *file.path);
  const std::string temp = local + TMP_EXT_NAME;
  const std::string url = baseUrl + *file.path + "?v=" + timeStamp();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(local).parent_path(), ec);
  // A part kept from a cut-off download is continued where the server allows; anything
  // else there is stale.
  engine::FileDownload::Options options;
  options.maxBytes = byteBound(file);
  const auto kept = std::filesystem::file_size(temp, ec);
  if (!ec) {
    options.resume = file.fileSize > 0.0f && double(kept) < double(file.fileSize) * 1024.0;
    if (!options.resume) std::filesystem::remove(temp, ec);
  }
  Loger::Debug("下载：" + url);
  _download = engine::FileDownload::Start(url, temp, options);
  _download->onProgress = [this, download = _download.get()](std::uint64_t bytes, std::uint64_t) {
    if (download == _download.get() && UpdateProgress)
      UpdateProgress(std::vector<float>{_curDownFileSize + float(bytes) / 1024.0f, _allFileSize});
  };
  auto download = _download.get();
  _download->onComplete = [this, file, temp, download](const std::string& error) {
    // Only the download of the file the pass waits for counts.
    if (download != _download.get()) return;
    if (!error.empty()) {
      Loger::Error("Download failed (" + error + "): " + *file.path);
      _listDownloadErrorFile.push_back(_curFileName);
      return;
    }
    if (!sizeMatches(file, download->fileBytes())) {
      Loger::Error("The download of " + *file.path + " has " + std::to_string(download->fileBytes()) +
                   " bytes, not the size its list gives");
      std::remove(temp.c_str());
      _listDownloadErrorFile.push_back(_curFileName);
      return;
    }
    _listDownloadFinishFile.push_back(_curFileName);
  };
}

void VersionManager::saveConf() {
  if (!_newConf || !_serverConf || !_serverConf->dicAB) return;
  for (const auto& path : _listDownloadFinishFile)
    if (const AbConf* entry = _serverConf->dicAB->find(path)) _newConf->UpdateAbConf(*entry);
  const std::string file = persistentRoot() + CONF_FILE_NAME;
  // A saved list mixes two versions: no signature covers it.
  std::error_code ec;
  std::filesystem::remove(file + SIGNATURE_EXT_NAME, ec);
  std::string error;
  if (!ReplaceFileText(file, _newConf->ToString(), error)) Loger::Error(error);
}

void VersionManager::finishUpdate() {
  const std::string file = persistentRoot() + CONF_FILE_NAME;
  std::string error;
  bool written = true;
  if (signatureKey) {
    written = ReplaceFileText(file + SIGNATURE_EXT_NAME, _serverSignature + "\n", error);
  }
  written = written && ReplaceFileText(file, _serverConf->vDate, error);
  _running = false;
  if (!written) {
    fail("The content list could not be saved: " + error);
    return;
  }
  _localConf = _serverConf;
  _newConf = std::make_shared<VersionFile>(_serverConf->vDate);
  CheckVersionFinish();
}

std::string VersionManager::timeStamp() const {
  std::tm now{};
  if (localTime) {
    now = localTime();
  } else {
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &now);
  }
  // The pattern "yyyymmddhhmmss": the year, then the minute where a month might be
  // expected, the day, the hour on the 12-hour clock, the minute and the second.
  int hour12 = now.tm_hour % 12;
  if (hour12 == 0) hour12 = 12;
  return std::to_string(now.tm_year + 1900) + twoDigits(now.tm_min) + twoDigits(now.tm_mday) + twoDigits(hour12) +
         twoDigits(now.tm_min) + twoDigits(now.tm_sec);
}

}  // namespace Manager
