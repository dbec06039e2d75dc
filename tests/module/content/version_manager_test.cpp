// The version manager's own entries: the scripts' game version check and the choice
// between the shipped and the downloaded content.

#include "module/content/version_manager.h"

#include "tests/module/content/version_fixture.h"

using namespace version_testing;
using Manager::VersionManager;

namespace {

// Starts the version manager on shipped and persistent folders written by each test, steps frames
// until LoadLocalConf calls back, and then checks which root AB_PATH names and which files are
// left. The choice rests on the two files.txt lists: their version lines, and the signature once a
// key is set. AB_PATH, _localConf and _newConf are static state, so a test with several cases has
// to rebuild the folders or files that the previous case left.
class LocalContent : public VersionTest {};

TEST_F(LocalContent, CheckGameVersionRecordsTheVersionAndAnswersNothingToUpdateAtOnce) {
  int calls = 0;
  // A null progress is the answer for nothing to update. It arrives inside the call, which is why
  // calls is already 1 with no frame stepped.
  VersionManager::CheckGameVersion(5, [&](const VersionManager::Progress& p) {
    ++calls;
    EXPECT_FALSE(p);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(VersionManager::localGV, 5);
  EXPECT_TRUE(log().contains("=============== pVersion:202410101455"));
}

TEST_F(LocalContent, TheNewerListWinsAndAnOlderDownloadIsDeleted) {
  // A tie such as 8 and 8 goes to the persistent list. Dotted versions fall to the shipped list
  // here, but unlike 7 against 9 the download is left on disk.
  struct Case {
    const char* persistentVersion;  // nullptr: no persistent list
    const char* shippedVersion;
    bool persistentChosen;
    bool persistentDeleted;
  } cases[] = {
      {"9", "7", true, false}, {"7", "9", false, true},      {"1.2", "1.3", false, false},
      {"8", "8", true, false}, {nullptr, "7", false, false},
  };
  for (auto& c : cases) {
    // Starts from an empty folder, since the case without a persistent list would otherwise find
    // the files of the one before.
    std::filesystem::remove_all(persistent());
    std::filesystem::create_directories(persistent());
    ship(c.shippedVersion, {{"a.ab", "shipped a"}});
    if (c.persistentVersion) {
      write(persistent("a.ab"), "downloaded a");
      write(persistent("sub/b.ab"), "downloaded b");
      write(persistent("files.txt"),
            listOf(c.persistentVersion, {{"a.ab", "downloaded a"}, {"sub/b.ab", "downloaded b"}}));
    }
    int finished = 0;
    VersionManager::Instance().LoadLocalConf([&] { ++finished; });
    // From the second case on, AB_PATH still held the root chosen last time, so this shows that a
    // new load clears it before its first frame has run.
    EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, "");
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 50)) << c.shippedVersion;
    const std::string label = std::string(c.persistentVersion ? c.persistentVersion : "none") + "/" + c.shippedVersion;
    EXPECT_EQ(finished, 1) << label;
    EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, c.persistentChosen ? persistent() : shipped()) << label;
    ASSERT_TRUE(VersionManager::_localConf) << label;
    EXPECT_EQ(VersionManager::_localConf->fVersion, c.persistentChosen ? c.persistentVersion : c.shippedVersion)
        << label;
    // The list that receives the finished files is a copy, not the chosen list itself.
    ASSERT_TRUE(VersionManager::_newConf);
    EXPECT_NE(VersionManager::_newConf, VersionManager::_localConf);
    EXPECT_EQ(VersionManager::_newConf->ToString(), VersionManager::_localConf->ToString());
    if (c.persistentVersion) {
      // The list and the files it names share one fate: all three stay or all three go.
      EXPECT_EQ(exists(persistent("a.ab")), !c.persistentDeleted) << label;
      EXPECT_EQ(exists(persistent("sub/b.ab")), !c.persistentDeleted) << label;
      EXPECT_EQ(exists(persistent("files.txt")), !c.persistentDeleted) << label;
    } else {
      EXPECT_TRUE(log().contains("不存在文件:" + persistent("files.txt")));
    }
  }
}

TEST_F(LocalContent, NoChoiceIsMadeWithoutTheShippedListOrWithVersionsThatAreNotNumbers) {
  // The version abc is no number. It plays no part until the shipped list exists in the second
  // half.
  write(persistent("files.txt"), listOf("abc", {}));
  int finished = 0;
  VersionManager::Instance().LoadLocalConf([&] { ++finished; });
  // No callback is expected, so a fixed number of frames is run instead of waiting on a condition.
  steps(20);
  EXPECT_EQ(finished, 0);  // the shipped list is missing
  EXPECT_TRUE(log().contains("TXT下载失败("));

  // Now both lists can be read, and the unreadable version alone prevents a choice; the persistent
  // list must survive that.
  ship("7", {});
  VersionManager::Instance().LoadLocalConf([&] { ++finished; });
  steps(20);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(VersionManager::_localConf);
  EXPECT_TRUE(exists(persistent("files.txt")));
}

TEST_F(LocalContent, AnOlderListNamingPathsOutsideTheRootDeletesOnlyWhatIsInside) {
  // Shipped 9 beats persistent 3, which sets off the deletion of the files the old list names.
  ship("9", {});
  write(root_.string() + "/outside.txt", "keep me");
  write(persistent("in.ab"), "old");
  write(persistent("files.txt"), "3\n../../outside.txt|1|00\nin.ab|1|00\n");
  bool finished = false;
  VersionManager::Instance().LoadLocalConf([&] { finished = true; });
  ASSERT_TRUE(stepUntil([&] { return finished; }, 50));
  EXPECT_TRUE(exists(root_.string() + "/outside.txt"));
  EXPECT_FALSE(exists(persistent("in.ab")));
  EXPECT_TRUE(log().contains("Content path outside the content root refused: ../../outside.txt"));
}

TEST_F(LocalContent, WithAKeyADownloadedListIsUsedOnlyWhenItsSignatureVerifies) {
  TestKey key;
  VersionManager::signatureKey = engine::SignatureKey::FromBase64(key.publicBase64);
  ASSERT_TRUE(VersionManager::signatureKey);
  ship("7", {{"a.ab", "shipped"}});
  // Version 9 is newer than the shipped 7, so without the signature check the download would win
  // in each case.
  const std::string list = listOf("9", {{"a.ab", "downloaded"}});
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> signature;
    bool used;
  } cases[] = {
      {"signed", list, key.sign(list), true},
      {"unsigned", list, std::nullopt, false},
      {"changed after signing", list + "b.ab|1|00\n", key.sign(list), false},
      {"signed by another key", list, TestKey().sign(list), false},
      {"a signature that is not Base64", list, std::string("not a signature"), false},
  };
  for (auto& c : cases) {
    write(persistent("files.txt"), c.text);
    // Removes the signature of the case before; otherwise the unsigned case would find the valid
    // one.
    std::filesystem::remove(persistent("files.txt.sig"));
    if (c.signature) write(persistent("files.txt.sig"), *c.signature + "\n");
    log().clear();
    bool finished = false;
    VersionManager::Instance().LoadLocalConf([&] { finished = true; });
    ASSERT_TRUE(stepUntil([&] { return finished; }, 50)) << c.what;
    EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, c.used ? persistent() : shipped()) << c.what;
    EXPECT_EQ(log().contains("failed its signature check"), !c.used) << c.what;
    EXPECT_TRUE(exists(persistent("files.txt"))) << c.what;  // refused, not deleted
  }
}

}  // namespace
