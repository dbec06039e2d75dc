// The content tool's version file: what it lists, its signature, and an update served from
// the folder it wrote.

#include "tools/abversion/version_writer.h"

#include <cstdio>

#include "tests/module/content/version_fixture.h"

using namespace version_testing;
using Manager::VersionManager;

namespace {

// Runs the content tool as a separate process, or calls its functions directly, on a folder under
// the test's temp root and checks the files.txt and files.txt.sig it leaves. The last test closes
// the loop: it serves the written folder over loopback and lets the version manager update from
// it, so the tool and the module must agree on sizes, MD5s and signature.
class VersionTool : public VersionTest {
 protected:
  std::string folder(const std::string& path = "") const { return (root_ / "server" / path).string(); }
  // Error output is folded into the returned text so that tests can read the reason for a refusal.
  // The exit status goes to lastStatus, which the next run overwrites.
  std::string run(const std::string& arguments) {
    std::string output;
    FILE* pipe = ::popen((std::string(ABVERSION_TOOL) + " " + arguments + " 2>&1").c_str(), "r");
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    lastStatus = ::pclose(pipe);
    return output;
  }
  int lastStatus = 0;
};

TEST_F(VersionTool, ListsEveryContentFileInPathOrderAndSignsTheList) {
  write(folder("b.ab"), std::string(2048, 'b'));
  write(folder("a/z.ab"), "z");
  write(folder("a/y.ab.tmp"), "being written");
  write(folder("files.txt"), "old list");
  write(folder("files.txt.sig"), "old signature");
  TestKey key;
  write((root_ / "key.pem").string(), key.privatePem);

  run(folder() + " 12 --key " + (root_ / "key.pem").string());
  ASSERT_EQ(lastStatus, 0);
  const std::string list = read(folder("files.txt"));
  // Sizes are bytes divided by 1024: one byte gives 0.0009765625 and 2048 bytes give 2. The .tmp
  // file, the old list and its signature are not listed.
  EXPECT_EQ(list, "12\na/z.ab|0.0009765625|" + md5Of("z") + "\nb.ab|2|" + md5Of(std::string(2048, 'b')) + "\n");
  // Ed25519 signatures are deterministic, so signing the same text again gives the same bytes to
  // compare with.
  EXPECT_EQ(read(folder("files.txt.sig")), key.sign(list) + "\n");
  EXPECT_EQ(run("--public-key " + (root_ / "key.pem").string()), key.publicBase64 + "\n");

  // Unsigned, the old signature goes; bad input is refused with a reason and changes nothing.
  run(folder() + " 13");
  EXPECT_EQ(lastStatus, 0);
  EXPECT_FALSE(exists(folder("files.txt.sig")));
  // b.ab exists but holds no key, so the run fails while reading the key and the list of version
  // 13 stays.
  EXPECT_NE(run(folder() + " 14 --key " + folder("b.ab")).find("not an Ed25519 private key"), std::string::npos);
  EXPECT_NE(lastStatus, 0);
  EXPECT_NE(run((root_ / "nowhere").string() + " 1").find("not a folder"), std::string::npos);
  // The bar separates the parts of a list line, so this name would give its line four parts
  // instead of three.
  write(folder("bad|name.ab"), "x");
  std::string error, text;
  EXPECT_FALSE(abversion::ListFolder(folder(), "15", text, error));
  EXPECT_NE(error.find("bad|name.ab"), std::string::npos);
  EXPECT_EQ(VersionFile(read(folder("files.txt"))).fVersion, "13");
}

TEST_F(VersionTool, AFolderItWroteServesASignedUpdate) {
  ship("1", {{"a.ab", "old a"}});
  // The folder mirrors the path of the server's URLs. Here 21 is the game version, while the list
  // inside carries content version 2.
  const std::string gv = folder("Hot/TEST/ANDROID/" + std::to_string(VersionManager::PVersion()) + "/21/");
  write(gv + "a.ab", content("a", 2, 90000));
  write(gv + "ui/b.ab", content("b", 2, 5000));
  TestKey key;
  write((root_ / "key.pem").string(), key.privatePem);
  std::string error;
  ASSERT_TRUE(abversion::WriteVersionFile(gv, "2", (root_ / "key.pem").string(), error)) << error;

  net_testing::HttpTestServer server;
  // Serves the bytes read back from disk, so a size or MD5 the tool got wrong would fail the
  // update.
  for (const char* name : {"files.txt", "files.txt.sig", "a.ab", "ui/b.ab"})
    server.answer("/Hot/TEST/ANDROID/" + std::to_string(VersionManager::PVersion()) + "/21/" + name,
                  net_testing::Answer(200, read(gv + name)));
  server.answer("/Hot/TEST/ANDROID/" + std::to_string(VersionManager::PVersion()) + "/version.txt",
                net_testing::Answer(200, "21"));
  VersionManager::hot_url = server.url("/Hot/");
  VersionManager::signatureKey = engine::SignatureKey::FromBase64(key.publicBase64);
  std::vector<VersionManager::Progress> reports;
  VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { reports.push_back(p); });
  ASSERT_TRUE(stepUntil([&] { return !reports.empty() && (!reports.back() || reports.back()->size() != 2); }));
  ASSERT_TRUE(reports.back());
  EXPECT_EQ(*reports.back(), std::vector<float>{1.0f});
  EXPECT_EQ(read(persistent("a.ab")), content("a", 2, 90000));
  EXPECT_EQ(read(persistent("ui/b.ab")), content("b", 2, 5000));
  EXPECT_EQ(read(persistent("files.txt")), read(gv + "files.txt"));
}

}  // namespace
