#pragma once
// Content folders of their own per test (shipped and persistent roots under a temp folder),
// a routine host standing in for the game manager, the version manager fresh, and a
// content server on loopback that publishes game versions: a "version.txt", and per game
// version a "files.txt" (signed when asked) with its files.

#include <unistd.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/crypto/signature.h"
#include "engine/platform/device_info.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/version_manager.h"
#include "module/framework/app_const.h"
#include "module/framework/loger.h"
#include "module/framework/util.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/net/http_test_server.h"

namespace version_testing {

inline std::string md5Of(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr);
  std::ostringstream text;
  for (unsigned i = 0; i < size; ++i) text << std::hex << (digest[i] >> 4) << (digest[i] & 15);
  return text.str();
}

// Bytes that differ by name and generation.
inline std::string content(const std::string& name, int generation, std::size_t size = 3000) {
  std::string data(size, '\0');
  std::size_t seed = std::hash<std::string>()(name) + std::size_t(generation) * 7919;
  for (std::size_t i = 0; i < size; ++i) data[i] = char((seed + i * 31 + i / 97) & 0xff);
  return data;
}

using Files = std::map<std::string, std::string>;  // content path -> bytes

// The version file of these files: sizes in kilobytes as the content tool writes them.
inline std::string listOf(const std::string& version, const Files& files) {
  VersionFile list(version + "\n");
  for (auto& [path, data] : files) list.UpdateAbConf(AbConf(path, float(double(data.size()) / 1024.0), md5Of(data)));
  return list.ToString();
}

// An Ed25519 key pair made with OpenSSL for the test.
struct TestKey {
  TestKey() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    privatePem.assign(data, std::size_t(size));
    BIO_free(bio);
    EVP_PKEY_free(key);
    publicBase64 = *engine::PublicKeyOfEd25519(privatePem);
  }
  std::string sign(const std::string& text) const {
    std::string error;
    return *engine::SignEd25519(privatePem, text, error);
  }
  std::string privatePem;
  std::string publicBase64;
};

class RoutineHost : public engine::Behaviour {};

class VersionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("versions-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    engine::DeviceInfo info = engine::Device::desktopInfo();
    info.persistentDataPath = (root_ / "persistent").string();
    info.streamingAssetsPath = (root_ / "shipped").string();
    engine::Device::setInfo(info);
    AppConst::InitPath();
    std::filesystem::create_directories(persistent());
    std::filesystem::create_directories(shipped());
    Loger::isDebug = true;
    Manager::VersionManager::ResetForTests();
    Manager::VersionManager::localTime = [] {
      std::tm t{};
      t.tm_year = 2027 - 1900, t.tm_mon = 0, t.tm_mday = 3, t.tm_hour = 14, t.tm_min = 5, t.tm_sec = 9;
      return t;
    };
    Util::routineHost =
        engine::Ref<engine::Behaviour>(engine::GameObject::Create("GameManager")->AddComponent<RoutineHost>());
  }
  void TearDown() override {
    EngineTest::TearDown();
    Util::routineHost = {};
    Manager::VersionManager::ResetForTests();
    AssetBundleDownloadInfo::AB_PATH.clear();
    engine::Device::resetInfo();
    AppConst::ResetForTests();
    Loger::isDebug = false;
    std::filesystem::remove_all(root_);
  }

  // The content roots as the module names them (each ends in "/").
  static std::string persistent(const std::string& path = "") { return *AppConst::PersistentDataABPath() + path; }
  static std::string shipped(const std::string& path = "") { return *AppConst::StreamingAssetsABPath() + path; }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void write(const std::string& path, const std::string& data) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << data;
  }
  static bool exists(const std::string& path) { return std::filesystem::exists(path); }

  // The shipped content: its files and their list.
  void ship(const std::string& version, const Files& files) {
    for (auto& [path, data] : files) write(shipped(path), data);
    write(shipped("files.txt"), listOf(version, files));
  }

  // Frames, with a short pause each for the server threads, until the condition holds.
  template <class Condition>
  bool stepUntil(Condition done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      step();
      if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }

  std::filesystem::path root_;
};

// A content server for the module's build: hot_url points at it.
class ContentServer {
 public:
  explicit ContentServer(net_testing::HttpTestServer& server) : server_(server) {}

  std::string hotUrl() const { return server_.url("/Hot/"); }
  std::string folder() const {
    return "/Hot/TEST/ANDROID/" + std::to_string(Manager::VersionManager::PVersion()) + "/";
  }
  std::string fileUrlPath(long gv, const std::string& path) const { return folder() + std::to_string(gv) + "/" + path; }

  // Publishes game version `gv` with content version `version`: the version text, the list
  // (with its signature when a key is given) and every file.
  std::string publish(long gv, const std::string& version, const Files& files, const TestKey* key = nullptr) {
    server_.answer(folder() + "version.txt", net_testing::Answer(200, std::to_string(gv), "text/plain"));
    const std::string list = listOf(version, files);
    server_.answer(fileUrlPath(gv, "files.txt"), net_testing::Answer(200, list, "text/plain"));
    if (key)
      server_.answer(fileUrlPath(gv, "files.txt.sig"), net_testing::Answer(200, key->sign(list) + "\n", "text/plain"));
    for (auto& [path, data] : files) server_.answer(fileUrlPath(gv, path), net_testing::Answer(200, data).withRanges());
    return list;
  }
  // How many times content files (not lists) were asked for.
  int fileRequests() const {
    int n = 0;
    for (auto& r : server_.requests())
      n += r.path.find("/files.txt") == std::string::npos && r.path.find("version.txt") == std::string::npos;
    return n;
  }

 private:
  net_testing::HttpTestServer& server_;
};

}  // namespace version_testing
