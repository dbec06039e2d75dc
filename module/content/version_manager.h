#pragma once
// VersionManager: the module's version constants, the choice between the shipped and the
// downloaded content (LoadLocalConf), and the update pipeline that brings the downloaded
// content to the content server's version: the server's "files.txt" is compared with the
// local one, every changed file is downloaded to "<path>.tmp", checked (size and MD5) and
// only then moved into place, progress is saved into the persistent "files.txt" every 10
// files or 2048 KB, failed files get one retry pass, and the server's list becomes the
// persistent one when every file is in place.
//
// When a signature key is set, a version file from the server must come with a valid
// Ed25519 signature ("files.txt.sig") before anything it lists is downloaded, and a
// persistent "files.txt" is used at start only when its signature verifies.
//
// The scripts reach only CheckGameVersion; hosts start an update with UpdateContent.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/signature.h"
#include "module/content/down_load_manager.h"
#include "module/content/version_file.h"
#include "module/shell/i_manager.h"

namespace engine {
class FileDownload;
}

namespace Manager {

class VersionManager : public IManager {
 public:
  // null: nothing to update; empty: failure; [done, total] kilobytes; [1]: finished.
  using Progress = std::optional<std::vector<float>>;
  using ProgressCallback = std::function<void(const Progress&)>;

  static constexpr const char* CONF_FILE_NAME = "files.txt";
  static constexpr const char* TMP_EXT_NAME = ".tmp";
  // Beside a version file: its signature, Base64 text.
  static constexpr const char* SIGNATURE_EXT_NAME = ".sig";
  // Beside the server folder's game-version folders: the server's game version, a number.
  static constexpr const char* SERVER_VERSION_FILE_NAME = "version.txt";

  // Bounds on what a server may send before anything is allocated for it.
  static constexpr std::uint64_t kMaxVersionFileBytes = 16u << 20;
  static constexpr float kMaxFileKilobytes = 1024.0f * 1024.0f;  // 1 GiB

  // The one instance, made on first use.
  static VersionManager& Instance();

  static std::int64_t PVersion() { return 202410101455; }
  static std::string CVersion() { return "2480"; }

  // Settings. The content server's base URL (its path ends in "Hot/"); empty until a host
  // sets it, and then no update can run.
  static inline std::string hot_url;
  // The public key that version files must be signed with; none trusts the MD5 sums alone.
  static inline std::optional<engine::SignatureKey> signatureKey;
  // The local time for the cache-defeating query of downloads (tests fix it).
  static inline std::function<std::tm()> localTime;

  static inline std::string serverURL;
  static inline std::int64_t serverGV = 0;
  static inline std::int64_t localGV = 0;
  static inline ProgressCallback UpdateProgress;
  static inline std::shared_ptr<VersionFile> _localConf;
  static inline std::shared_ptr<VersionFile> _serverConf;
  static inline std::shared_ptr<VersionFile> _newConf;

  // Records the scripts' game version and answers at once that nothing needs updating.
  static void CheckGameVersion(std::int64_t gv, ProgressCallback result);
  // Reports [1] to UpdateProgress when it is set.
  static void CheckVersionFinish();

  // Forgets that the retry pass of an update was started.
  void Init() override { _bSecondLoad = false; }
  void Clear() override {}

  // Chooses between the shipped and the persistent content and sets the content root;
  // calls `finish` once chosen (not when a list cannot be read).
  void LoadLocalConf(std::function<void()> finish);

  // Starts an update: LoadLocalConf, then the server's game version from the server folder's
  // SERVER_VERSION_FILE_NAME, then the pipeline. `result` hears the progress protocol;
  // every failure ends with an empty list.
  void UpdateContent(ProgressCallback result);

  // Steps of the pipeline, in order.
  void BuildServerURL();
  void OnServerVersion(const std::optional<std::string>& error, const std::string& text, ProgressCallback result);
  void LoadServerConf();
  void CompareVersion();

  bool secondLoadStarted() const { return _bSecondLoad; }
  bool updateRunning() const { return _running; }
  const std::vector<AbConf>& currentFiles() const { return _listCurDownloadFile; }

  // Everything back to the values of the first use (for tests).
  static void ResetForTests();

 private:
  friend struct UpdatePass;

  // LoadLocalConf, telling `failed` why when no choice can be made.
  void chooseLocal(std::function<void()> finish, std::function<void(const std::string&)> failed);
  void acceptServerConf(const std::string& url);
  void fail(const std::string& message);
  void startUpdate(std::vector<AbConf> files);
  void downLoadFile(const AbConf& file, const std::string& baseUrl);
  void onFileDone(const AbConf& file, const std::string& temp, const std::string& error);
  void saveConf();
  void finishUpdate();
  std::string persistentRoot() const;
  std::string timeStamp() const;

  DownLoadManager _downLoad;
  std::vector<AbConf> _listCurDownloadFile;
  std::vector<std::string> _listDownloadErrorFile;
  std::vector<std::string> _listDownloadFinishFile;
  std::string _curFileName;
  float _curDownFileSize = 0.0f;
  float _allFileSize = 0.0f;
  bool _bSecondLoad = false;
  bool _running = false;
  std::shared_ptr<engine::FileDownload> _download;
  std::string _serverSignature;
};

}  // namespace Manager
