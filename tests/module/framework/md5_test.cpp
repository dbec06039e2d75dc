// MD5 of texts and files against published digests.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/exception.h"
#include "module/framework/md5.h"

namespace {

TEST(Md5, TextsGiveThePublishedDigestsInLowerCase) {
  struct Case {
    std::string text;
    const char* digest;
  };
  // The empty text has a digest of its own and is not an error. The last text is the two UTF-8
  // bytes of é, which shows that the digest is taken over UTF-8 bytes.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MD5::HashToMD5Hex(c.text), c.digest);
    EXPECT_EQ(MD5::Md5Utf8String(c.text), c.digest);
    EXPECT_EQ(MD5::Md5String(c.text), c.digest);
  }
}

class Md5File : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("md5_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
  std::string write(const std::string& name, const std::string& content) {
    std::string path = (dir_ / name).string();
    // The unnamed stream closes at the end of this statement, so the content is on file before the
    // path is returned for hashing. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Turns the outcome into text. A call that succeeds gives "no failure", which then fails the
  // caller's comparison, and an exception of another type is not caught here.
  std::string failureOf(const std::string& path) {
    try {
      MD5::Md5File(path);
    } catch (const engine::Exception& e) {
      return e.message();
    }
    return "no failure";
  }
  std::filesystem::path dir_;
};

TEST_F(Md5File, HashesTheWholeFile) {
  EXPECT_EQ(MD5::Md5File(write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5::Md5File(write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  std::string big(300000, 'x');  // more than one read
  EXPECT_EQ(MD5::Md5File(write("big", big)), MD5::HashToMD5Hex(big));
}

TEST_F(Md5File, EveryFailureIsOneErrorWithThePrefixAndTheUnderlyingMessage) {
  std::string missing = (dir_ / "missing").string();
  EXPECT_EQ(failureOf(missing), "md5file() fail, error:Could not find file \"" + missing + "\"");
  EXPECT_EQ(failureOf(dir_.string()).rfind("md5file() fail, error:Access to the path", 0), 0u);
  // Root may open a file for writing whatever its permission bits say, so the read-only case
  // cannot fail there.
  if (::geteuid() != 0) {
    // Opened for reading and writing: a read-only file fails.
    std::string readOnly = write("ro", "abc");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    EXPECT_EQ(failureOf(readOnly), "md5file() fail, error:Access to the path \"" + readOnly + "\" is denied.");
  }
}

}  // namespace
