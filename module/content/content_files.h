#pragma once
// File steps of the content version pipeline that must never leave a half-written file: a
// whole text replaced at once (written beside, then renamed over), a finished download moved
// into place, and the signature check of a version file kept on disk. A process cut off at
// any point leaves the old file or the new one, never a part; nothing is forced to the disk,
// so a power cut may still lose what the system had not written yet.

#include <string>

#include "engine/crypto/signature.h"

namespace Manager {

// Replaces `path` with `text`; on failure `path` is untouched and `error` says why.
bool ReplaceFileText(const std::string& path, const std::string& text, std::string& error);
// Moves `from` over `to` in one step; on failure `to` is untouched.
bool MoveIntoPlace(const std::string& from, const std::string& to, std::string& error);
// True when the file `path` + ".sig" holds the key's signature of `text`.
bool SignatureMatches(const engine::SignatureKey& key, const std::string& text, const std::string& path);

}  // namespace Manager
