// The update pipeline against a content server on loopback: what is downloaded, what the
// persistent content holds after every kind of failure, and what the caller hears.

#include "module/content/version_manager.h"

#include "engine/net/web_service.h"
#include "tests/module/content/version_fixture.h"

using namespace version_testing;
using Manager::VersionManager;
using net_testing::Answer;

namespace {

// Publishes a game version on a loopback server, runs UpdateContent frame by frame and checks the
// reports, the requests the server saw and the persistent folder. Each test starts from the same
// shipped base of three files at version 1, so what differs from base is what has to be
// downloaded. An update reads version.txt, then that game version's files.txt, then the changed
// files; the server's list is written at the end. Failures are brought in by replacing single
// answers after publishing, and a later update often shows that the content can still recover.
class ContentUpdate : public VersionTest {
 protected:
  // The base class sets up the content roots that ship() writes to, so it has to run first.
  void SetUp() override {
    VersionTest::SetUp();
    VersionManager::hot_url = site.hotUrl();
    ship("1", base);
  }

  // Runs an update to its end: every report, the last one the outcome.
  std::vector<VersionManager::Progress> update() {
    // The callback stores into this local by reference, so the update must have ended before the
    // function returns.
    std::vector<VersionManager::Progress> reports;
    VersionManager::Instance().Init();
    VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { reports.push_back(p); });
    // Two numbers are progress, done and total. Anything else ends the update: null for nothing to
    // update, a single 1 for success, an empty list for failure.
    auto ended = [&] { return !reports.empty() && (!reports.back() || reports.back()->size() != 2); };
    EXPECT_TRUE(stepUntil(ended));
    steps(3);  // nothing more arrives after the outcome
    return reports;
  }
  // A null outcome is neither finished nor failed, so a test that expects nothing to update has to
  // look for null itself.
  static bool finished(const std::vector<VersionManager::Progress>& r) {
    return !r.empty() && r.back() && *r.back() == std::vector<float>{1.0f};
  }
  static bool failed(const std::vector<VersionManager::Progress>& r) {
    return !r.empty() && r.back() && r.back()->empty();
  }

  // Every file the persistent list names is in place with the MD5 the list gives, and no
  // file waits half-written in its place.
  void expectConsistent(const std::string& where) {
    // Without a persistent list the shipped content serves alone and there is nothing to compare.
    if (!exists(persistent("files.txt"))) return;
    VersionFile list(read(persistent("files.txt")));
    VersionFile original(read(shipped("files.txt")));
    ASSERT_TRUE(list.dicAB) << where;
    for (const auto& [path, entry] : *list.dicAB) {
      const AbConf* same = original.dicAB->find(path);
      // The shipped file may stand in just when the shipped list gives the same MD5. An entry that
      // is new or changed must be in the persistent folder, so if it is missing there the next
      // check fails instead of looking at the old shipped file.
      const std::string file =
          exists(persistent(path)) || !same || same->md5 != entry.md5 ? persistent(path) : shipped(path);
      ASSERT_TRUE(exists(file)) << where << ": " << path;
      EXPECT_EQ(md5Of(read(file)), entry.md5.value_or("")) << where << ": " << path;
    }
  }

  Files base{{"a.ab", content("a", 1)}, {"b.ab", content("b", 1)}, {"ui/c.ab", content("c", 1)}};
  net_testing::HttpTestServer server;
  // Keeps a reference to server, so it is declared after it: members are built in order and
  // destroyed in reverse.
  ContentServer site{server};
};

TEST_F(ContentUpdate, DownloadsWhatChangedMovesItIntoPlaceAndKeepsTheServerListLast) {
  Files next = base;
  // One changed and one new file against base, hence the two file requests expected below.
  next["a.ab"] = content("a", 2, 70000);
  next["ui/d.ab"] = content("d", 2);
  const std::string list = site.publish(3, "2", next);

  auto reports = update();
  ASSERT_TRUE(finished(reports));
  EXPECT_EQ(VersionManager::serverGV, 3);
  EXPECT_EQ(read(persistent("files.txt")), list);
  EXPECT_EQ(read(persistent("a.ab")), next["a.ab"]);
  EXPECT_EQ(read(persistent("ui/d.ab")), next["ui/d.ab"]);
  EXPECT_FALSE(exists(persistent("b.ab")));  // unchanged: the shipped one serves
  EXPECT_FALSE(exists(persistent("a.ab.tmp")));
  EXPECT_EQ(site.fileRequests(), 2);
  // Each file under its game version, with the cache-defeating query.
  auto requests = server.requests();
  // The fixture fixes the clock, so the query is the same text on every run.
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                          [&](auto& r) { return r.target == site.fileUrlPath(3, "a.ab") + "?v=20270503020509"; }));
  // Progress in kilobytes, never past the total, the total the sizes of this pass.
  const float total = float(next["a.ab"].size() + next["ui/d.ab"].size()) / 1024.0f;
  float last = 0.0f;
  // Stops before the last report, which is the outcome and has one number. The total here is 70000
  // plus 3000 bytes, about 71.29 KB.
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    ASSERT_TRUE(reports[i]);
    ASSERT_EQ(reports[i]->size(), 2u);
    EXPECT_NEAR((*reports[i])[1], total, 0.01f);
    EXPECT_GE((*reports[i])[0], last);
    EXPECT_LE((*reports[i])[0], total + 0.01f);
    last = (*reports[i])[0];
  }
  EXPECT_NEAR(last, total, 0.01f);

  // The next start takes the downloaded content; the same server has nothing more.
  bool chosen = false;
  // Loads the content again as a start would. The update after it must give a single null report
  // and leave the request count at 2.
  VersionManager::Instance().LoadLocalConf([&] { chosen = true; });
  ASSERT_TRUE(stepUntil([&] { return chosen; }));
  EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, persistent());
  auto again = update();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FALSE(again.back());
  EXPECT_EQ(site.fileRequests(), 2);
}

TEST_F(ContentUpdate, ProgressIsSavedEveryTenFilesOrTwoMegabytesAndNeverListsAFileNotInPlace) {
  Files next = base;
  for (int i = 0; i < 12; ++i)
    next["many/" + std::to_string(100 + i) + ".ab"] = content("m" + std::to_string(i), 2, 1024);
  // Exactly 2048 KB, enough to reach the size limit with one file. The twelve small files before
  // it are 1 KB each and reach only the limit of ten.
  next["z1.ab"] = content("z1", 2, 2048 * 1024);
  next["z2.ab"] = content("z2", 2, 100);
  site.publish(4, "2", next);
  // Before each file is sent: which of the new files the saved list holds, and whether it
  // is consistent.
  std::map<std::string, int> savedBefore;
  for (auto& [path, data] : next) {
    if (base.count(path)) continue;
    // The handler runs when the file is asked for, so it sees the disk as it is between two
    // downloads. Path and data are copied into it because it outlives this turn of the loop.
    server.handle(site.fileUrlPath(4, path), [&, path, data = data](const net_testing::RecordedRequest&) {
      int saved = 0;
      if (exists(persistent("files.txt"))) {
        VersionFile list(read(persistent("files.txt")));
        EXPECT_EQ(list.fVersion, "1") << path;  // the old version line until the end
        for (const auto& [p, entry] : *list.dicAB) {
          // Base entries are in the saved list from the start and would hide how many new ones
          // were added.
          if (base.count(p)) continue;
          ++saved;
          EXPECT_EQ(md5Of(read(persistent(p))), entry.md5.value_or("")) << p;
        }
      }
      savedBefore[path] = saved;
      return Answer(200, data);
    });
  }
  ASSERT_TRUE(finished(update()));
  // Files arrive in path order. When the tenth, many/109.ab, is asked for, nine are finished and
  // nothing is saved yet.
  EXPECT_EQ(savedBefore["many/109.ab"], 0);
  EXPECT_EQ(savedBefore["many/110.ab"], 10);  // saved after the tenth
  // Twelve files are finished by now, but the last two came after the save at ten, so the list on
  // disk still holds ten.
  EXPECT_EQ(savedBefore["z1.ab"], 10);
  EXPECT_EQ(savedBefore["z2.ab"], 13);  // 2048 KB finished: saved at once
  expectConsistent("after the update");
}

TEST_F(ContentUpdate, AFailedFileIsFetchedAgainInOneRetryPassAfterTheOthersAreSaved) {
  Files next = base;
  next["a.ab"] = content("a", 2);
  next["b.ab"] = content("b", 2);
  next["ui/c.ab"] = content("c", 2);
  const std::string list = site.publish(5, "2", next);
  int asked = 0;
  std::string savedAtRetry;
  server.handle(site.fileUrlPath(5, "b.ab"), [&](const net_testing::RecordedRequest&) {
    // The first request fails and the second succeeds. The saved list is read just before the
    // second answer, which shows what a crash at that moment would leave.
    if (++asked == 1) return Answer(503, "busy", "text/plain");
    savedAtRetry = read(persistent("files.txt"));
    return Answer(200, next["b.ab"]);
  });
  ASSERT_TRUE(finished(update()));
  EXPECT_EQ(asked, 2);
  // Before the retry: the two finished files, under the old version line.
  VersionFile saved(savedAtRetry);
  EXPECT_EQ(saved.fVersion, "1");
  EXPECT_EQ(saved.dicAB->at("a.ab").md5, md5Of(next["a.ab"]));
  EXPECT_EQ(saved.dicAB->at("b.ab").md5, md5Of(base["b.ab"]));
  // ui/c.ab comes after b.ab in the list, so its new MD5 shows that the pass went on past the
  // failed file.
  EXPECT_EQ(saved.dicAB->at("ui/c.ab").md5, md5Of(next["ui/c.ab"]));
  EXPECT_EQ(read(persistent("files.txt")), list);
  EXPECT_EQ(read(persistent("b.ab")), next["b.ab"]);
}

TEST_F(ContentUpdate, FilesThatFailTwiceEndTheUpdateAsAFailureWithConsistentContent) {
  Files next = base;
  // Both files are 40000 bytes, which gives the cases their sizes: cut at 20000, 5000 too long, or
  // 10000 too short.
  next["a.ab"] = content("a", 2, 40000);
  next["b.ab"] = content("b", 2, 40000);
  struct Case {
    const char* what;
    Answer answer;
    const char* logPart;
    int requests;  // 0: at least two (curl itself tries a reused connection closed unanswered again)
  } cases[] = {
      {"missing", Answer(404, "gone", "text/plain"), "404 Not Found", 2},
      {"cut off half-way", Answer(200, next["b.ab"]).cutAt(20000), "Download failed", 2},
      {"longer than listed", Answer(200, next["b.ab"] + std::string(5000, 'x')), "larger than", 2},
      {"shorter than listed", Answer(200, next["b.ab"].substr(0, 30000)), "not the size its list gives", 2},
      {"closed without an answer", Answer(200, "").closing(), "Download failed", 0},
  };
  for (auto& c : cases) {
    // Back to shipped content alone, since the case before ended with a completed update and would
    // leave nothing to download.
    std::filesystem::remove_all(persistent());
    std::filesystem::create_directories(persistent());
    log().clear();
    site.publish(6, "2", next);
    // publish() has just set the good answer for b.ab, so the bad one must come after it.
    server.answer(site.fileUrlPath(6, "b.ab"), c.answer);
    // The server counts requests over all cases, so each case works with the difference.
    const int before = server.count(site.fileUrlPath(6, "b.ab"));
    auto reports = update();
    EXPECT_TRUE(failed(reports)) << c.what;
    EXPECT_TRUE(log().contains(c.logPart)) << c.what;
    const int asked = server.count(site.fileUrlPath(6, "b.ab")) - before;
    if (c.requests)
      EXPECT_EQ(asked, c.requests) << c.what;
    else
      EXPECT_GE(asked, 2) << c.what;
    // The good file is in place and saved; the bad one is not listed as changed.
    VersionFile saved(read(persistent("files.txt")));
    EXPECT_EQ(saved.fVersion, "1") << c.what;
    EXPECT_EQ(saved.dicAB->at("a.ab").md5, md5Of(next["a.ab"])) << c.what;
    // The list still gives the base MD5 for b.ab and no persistent copy exists, so the shipped
    // file goes on serving it.
    EXPECT_EQ(saved.dicAB->at("b.ab").md5, md5Of(base["b.ab"])) << c.what;
    EXPECT_FALSE(exists(persistent("b.ab"))) << c.what;
    expectConsistent(c.what);
    // Once the server is right, the next update completes.
    server.answer(site.fileUrlPath(6, "b.ab"), Answer(200, next["b.ab"]).withRanges());
    // This update starts from what the failed one saved, with a.ab already new and b.ab still to
    // fetch.
    EXPECT_TRUE(finished(update())) << c.what;
    EXPECT_EQ(read(persistent("b.ab")), next["b.ab"]) << c.what;
    EXPECT_FALSE(exists(persistent("b.ab.tmp"))) << c.what;
  }
}

TEST_F(ContentUpdate, AWrongMd5StopsTheUpdateWithTheOldFileUntouched) {
  // Puts a complete old copy in the persistent folder, so that there is a file the bad download
  // could overwrite.
  write(persistent("files.txt"), read(shipped("files.txt")));
  write(persistent("a.ab"), base["a.ab"]);
  Files next = base;
  next["a.ab"] = content("a", 2);
  site.publish(7, "2", next);
  // Equal length lets the bytes pass the size check, leaving the MD5 as the thing that catches
  // them.
  server.answer(site.fileUrlPath(7, "a.ab"), Answer(200, content("a", 3)));  // same size, other bytes
  auto reports = update();
  EXPECT_TRUE(failed(reports));
  EXPECT_TRUE(log().contains("md5校验错误 : a.ab"));
  EXPECT_EQ(read(persistent("a.ab")), base["a.ab"]);
  EXPECT_EQ(read(persistent("a.ab.tmp")), content("a", 3));  // kept, never used
  EXPECT_EQ(VersionFile(read(persistent("files.txt"))).fVersion, "1");
  expectConsistent("after a wrong MD5");
}

TEST_F(ContentUpdate, ACutOffDownloadIsContinuedByTheRetryPassWhereTheServerAllows) {
  Files next = base;
  next["a.ab"] = content("a", 2, 200000);
  site.publish(8, "2", next);
  int asked = 0;
  server.handle(site.fileUrlPath(8, "a.ab"), [&](const net_testing::RecordedRequest&) {
    // Sends 120000 of 200000 bytes the first time, then offers the file with ranges so that the
    // retry can ask for the rest.
    return ++asked == 1 ? Answer(200, next["a.ab"]).withRanges().cutAt(120000) : Answer(200, next["a.ab"]).withRanges();
  });
  ASSERT_TRUE(finished(update()));
  EXPECT_EQ(read(persistent("a.ab")), next["a.ab"]);
  auto requests = server.requests();
  // Searches from the end, because the first request for this path is the one that was cut off.
  auto last =
      std::find_if(requests.rbegin(), requests.rend(), [&](auto& r) { return r.path == site.fileUrlPath(8, "a.ab"); });
  ASSERT_NE(last, requests.rend());
  // The 120000 bytes already received are kept, so the range starts at the next one, counted from
  // zero.
  EXPECT_EQ(last->header("range"), "bytes=120000-");
}

TEST_F(ContentUpdate, ASlowServerIsWaitedForWithProgressAlongTheWay) {
  Files next = base;
  next["a.ab"] = content("a", 2, 64 * 1024);
  site.publish(9, "2", next);
  // 65536 bytes in pieces of 4096 make 16 pieces, about 240 ms in all, which spans many frames.
  server.answer(site.fileUrlPath(9, "a.ab"), Answer(200, next["a.ab"]).drip(4096, std::chrono::milliseconds(15)));
  auto reports = update();
  ASSERT_TRUE(finished(reports));
  // At least five progress reports and the outcome.
  EXPECT_GE(reports.size(), 6u);
  EXPECT_EQ(read(persistent("a.ab")), next["a.ab"]);
}

TEST_F(ContentUpdate, AServerThatDisappearsFailsTheUpdateAndTheNextOneCompletes) {
  Files next = base;
  next["a.ab"] = content("a", 2, 64 * 1024);
  next["b.ab"] = content("b", 2, 64 * 1024);
  site.publish(10, "2", next);
  // 32 pieces with 10 ms between them take about 320 ms, which leaves time to stop the server
  // while a.ab is arriving.
  server.answer(site.fileUrlPath(10, "a.ab"), Answer(200, next["a.ab"]).drip(2048, std::chrono::milliseconds(10)));
  // Read before the server stops, so that the second server can take the same port and hot_url
  // still leads to it.
  const auto port = server.port();
  std::vector<VersionManager::Progress> reports;
  VersionManager::Instance().Init();
  // Started by hand and not through update(), which would run to the end and leave no moment to
  // stop the server.
  VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { reports.push_back(p); });
  ASSERT_TRUE(stepUntil([&] { return !reports.empty(); }));  // bytes are arriving
  server.stop();
  ASSERT_TRUE(stepUntil([&] { return failed(reports); }));
  EXPECT_FALSE(exists(persistent("a.ab")));
  expectConsistent("after the server went away");

  net_testing::HttpTestServer back(port);
  ContentServer again(back);
  again.publish(10, "2", next);
  ASSERT_TRUE(finished(update()));
  EXPECT_EQ(read(persistent("a.ab")), next["a.ab"]);
  EXPECT_EQ(read(persistent("b.ab")), next["b.ab"]);
}

TEST_F(ContentUpdate, HttpsServersAreVerified) {
  net_testing::TestCertificates certificates;
  engine::WebService::current().setTrustedRoots(certificates.caFile());
  Files next = base;
  next["a.ab"] = content("a", 2);
  // The refused certificate comes first: after a completed update a.ab would exist, and its
  // absence could no longer be checked.
  for (bool trusted : {false, true}) {
    net_testing::HttpTestServer secure(trusted ? certificates.leaf() : certificates.wrongHost());
    ContentServer secureSite(secure);
    secureSite.publish(11, "2", next);
    VersionManager::hot_url = secureSite.hotUrl();
    auto reports = update();
    EXPECT_EQ(finished(reports), trusted);
    EXPECT_EQ(exists(persistent("a.ab")), trusted);
  }
}

TEST_F(ContentUpdate, WithAKeyOnlyASignedListIsFollowed) {
  TestKey key;
  // With the key set, a list without a valid signature must end the update as a failure.
  VersionManager::signatureKey = engine::SignatureKey::FromBase64(key.publicBase64);
  Files next = base;
  next["a.ab"] = content("a", 2);
  struct Case {
    const char* what;
    bool sign;
    std::optional<std::string> tampered;  // the list the server sends instead
    bool followed;
  } cases[] = {
      {"unsigned", false, std::nullopt, false},
      {"tampered after signing", true, listOf("2", {{"a.ab", content("a", 9)}}), false},
      {"signed", true, std::nullopt, true},
  };
  for (auto& c : cases) {
    log().clear();
    // The cases share game version 12, so a signature left from one must not answer for another.
    server.forget(site.fileUrlPath(12, "files.txt.sig"));
    const std::string list = site.publish(12, "2", next, c.sign ? &key : nullptr);
    // Replaces the list after publish() has signed the original, so the signature is genuine but
    // belongs to other text.
    if (c.tampered) server.answer(site.fileUrlPath(12, "files.txt"), Answer(200, *c.tampered, "text/plain"));
    const int filesBefore = site.fileRequests();
    auto reports = update();
    if (!c.followed) {
      EXPECT_TRUE(failed(reports)) << c.what;
      EXPECT_TRUE(log().contains("failed its signature check and is refused")) << c.what;
      EXPECT_EQ(site.fileRequests(), filesBefore) << c.what;  // nothing it lists was fetched
      EXPECT_FALSE(exists(persistent("files.txt"))) << c.what;
      EXPECT_FALSE(exists(persistent("a.ab"))) << c.what;
      // The checks below hold for a completed update alone.
      continue;
    }
    ASSERT_TRUE(finished(reports)) << c.what;
    EXPECT_EQ(read(persistent("files.txt")), list);
    EXPECT_TRUE(key.sign(list) + "\n" == read(persistent("files.txt.sig")));
    // The downloaded list passes the start-up check.
    bool chosen = false;
    VersionManager::Instance().LoadLocalConf([&] { chosen = true; });
    ASSERT_TRUE(stepUntil([&] { return chosen; }));
    EXPECT_EQ(AssetBundleDownloadInfo::AB_PATH, persistent());
  }
}

TEST_F(ContentUpdate, AListWithPathsOutsideTheRootOrUnboundedSizesIsRefusedBeforeAnyDownload) {
  struct Case {
    const char* what;
    std::string list;
    const char* logPart;
  } cases[] = {
      {"a parent path", "2\na.ab|1|00\n../../escape.ab|1|00\n",
       "outside the content root and is refused: ../../escape.ab"},
      {"an absolute path", "2\n/tmp/x.ab|1|00\n", "outside the content root and is refused: /tmp/x.ab"},
      {"a huge size", "2\na.ab|99999999999|00\n", "a size out of bounds"},
      {"a negative size", "2\na.ab|-5|00\n", "a size out of bounds"},
  };
  for (auto& c : cases) {
    log().clear();
    // The answers are set by hand because publish() builds its list from real files and could not
    // give these paths and sizes.
    server.answer(site.folder() + "version.txt", Answer(200, "13", "text/plain"));
    server.answer(site.fileUrlPath(13, "files.txt"), Answer(200, c.list, "text/plain"));
    auto reports = update();
    EXPECT_TRUE(failed(reports)) << c.what;
    EXPECT_TRUE(log().contains(c.logPart)) << c.what;
    // In the first case a.ab is itself a valid entry, yet it is not requested either: one bad line
    // refuses the whole list.
    EXPECT_EQ(site.fileRequests(), 0) << c.what;
  }
  // A list far longer than any content list is cut off as it arrives.
  server.answer(site.fileUrlPath(13, "files.txt"),
                Answer(200, "2\n" + std::string(VersionManager::kMaxVersionFileBytes + 10, 'x'), "text/plain"));
  // With its version line the body is 12 bytes over the limit.
  EXPECT_TRUE(failed(update()));
  EXPECT_TRUE(log().contains("larger than"));
}

TEST_F(ContentUpdate, WithoutTheServerVersionOrItsListTheCallerHearsAFailure) {
  // Each step takes away a different need: first version.txt, then the list it leads to, then the
  // server address and last the shipped list.
  auto noVersion = update();  // nothing published: 404
  EXPECT_TRUE(failed(noVersion));
  server.answer(site.folder() + "version.txt", Answer(200, "14", "text/plain"));
  auto noList = update();
  EXPECT_TRUE(failed(noList));
  EXPECT_TRUE(log().contains("--------------- version conf error !!!"));
  EXPECT_TRUE(log().contains("----------------- load Server Conf : " + server.url(site.fileUrlPath(14, "files.txt"))));
  VersionManager::hot_url.clear();
  EXPECT_TRUE(failed(update()));
  EXPECT_TRUE(log().contains("No content server is set"));
  // Without a shipped list no content can be chosen: the update says so instead of waiting.
  VersionManager::hot_url = site.hotUrl();
  std::filesystem::remove(shipped("files.txt"));
  auto reports = update();
  // Exactly one report, so the failure comes without any progress before it.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(failed(reports));
  EXPECT_TRUE(log().contains("The content cannot be updated: The shipped content list cannot be read"));
}

TEST_F(ContentUpdate, AnUpdateWhoseRoutineHostGoesIsAFailureAndItsLateDownloadCountsNoMore) {
  Files next = base;
  next["a.ab"] = content("a", 2, 64 * 1024);
  next["b.ab"] = content("b", 2, 1000);
  site.publish(15, "2", next);
  // 16 pieces with 5 ms between them keep a.ab arriving while the host is destroyed.
  server.answer(site.fileUrlPath(15, "a.ab"), Answer(200, next["a.ab"]).drip(4096, std::chrono::milliseconds(5)));
  std::vector<VersionManager::Progress> reports;
  VersionManager::Instance().Init();
  VersionManager::Instance().UpdateContent([&](const VersionManager::Progress& p) { reports.push_back(p); });
  ASSERT_TRUE(stepUntil([&] { return !reports.empty(); }));  // a.ab is arriving
  // Destroying the game object takes away the behaviour that runs the update's routines, yet the
  // caller must still hear an outcome.
  engine::Object::Destroy(Util::routineHost.get()->gameObject());
  ASSERT_TRUE(stepUntil([&] { return failed(reports); }));
  EXPECT_TRUE(log().contains("The content update was stopped before it ended"));
  // The stopped update must not count as running, or the one started below could be held back.
  EXPECT_FALSE(VersionManager::Instance().updateRunning());
  steps(200);  // the abandoned download ends; nothing moves into place
  EXPECT_FALSE(exists(persistent("a.ab")));

  // The old host is gone with its game object, so the next update needs a new one to run its
  // routines.
  Util::routineHost =
      engine::Ref<engine::Behaviour>(engine::GameObject::Create("GameManager")->AddComponent<RoutineHost>());
  ASSERT_TRUE(finished(update()));
  EXPECT_EQ(read(persistent("a.ab")), next["a.ab"]);
  EXPECT_EQ(read(persistent("b.ab")), next["b.ab"]);
}

}  // namespace
