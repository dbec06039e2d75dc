#pragma once
// MD5: digests of texts and files as 32 lower-case hexadecimal digits (libcrypto's MD5).
// The content update pipeline compares downloaded files with the version file through
// Md5File.

#include <string>

class MD5 {
 public:
  // MD5 of the text's UTF-8 bytes.
  static std::string HashToMD5Hex(const std::string& sourceStr);
  static std::string Md5Utf8String(const std::string& source);
  // MD5 of the text in the platform's default encoding, which is UTF-8 here.
  static std::string Md5String(const std::string& data);
  // MD5 of the file's whole content. The file is opened as an existing file for reading and
  // writing; any failure raises engine::Exception "md5file() fail, error:" followed by the
  // failure's own message.
  static std::string Md5File(const std::string& file);
};
