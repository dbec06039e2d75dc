#pragma once
// Util_File and Util_Directory: the platform's file and directory operations for the game
// scripts, one call each. Failures pass to the caller in the platform's kinds
// (io_exceptions.h). What writes, moves or deletes is refused with
// UnauthorizedAccessException outside the game's data and content roots (game_file_roots.h);
// reading works anywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using OptionalText = std::optional<std::string>;

class Util_File {
 public:
  // True for an existing file; false for a directory, a missing or an unusable path.
  static bool Exists(const OptionalText& path);
  // Creates or overwrites the file with the text as UTF-8 without a byte-order mark.
  static void WriteAllText(const OptionalText& path, const OptionalText& text);
  static void WriteAllBytes(const OptionalText& path, const std::optional<std::vector<std::uint8_t>>& bytes);
  // UTF-8, unless a byte-order mark names UTF-16 or UTF-32 (either byte order).
  static std::string ReadAllText(const OptionalText& path);
  static std::vector<std::uint8_t> ReadAllBytes(const OptionalText& path);
  // A missing file is no error (a missing directory of it is).
  static void Delete(const OptionalText& path);
  // Both fail when dest exists.
  static void Move(const OptionalText& source, const OptionalText& dest);
  static void Copy(const OptionalText& source, const OptionalText& dest);
};

class Util_Directory {
 public:
  static bool Exists(const OptionalText& path);
  // With every missing parent; an existing directory is no error.
  static void CreateDirectory(const OptionalText& path);
  // An empty directory only.
  static void Delete(const OptionalText& path);
  static void Delete(const OptionalText& path, bool recursive);
  // The path joined with the name of each plain file (directory) directly inside, by name.
  static std::vector<std::string> GetFiles(const OptionalText& path);
  static std::vector<std::string> GetDirectories(const OptionalText& path);
  static void Move(const OptionalText& source, const OptionalText& dest);
};
