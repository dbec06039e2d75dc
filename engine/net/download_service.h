#pragma once
// The current player's file downloads: one libcurl multi handle pumped at the start of every
// frame, which reports progress and completions on the main thread.

#include <memory>
#include <vector>

#include "engine/core/player.h"
#include "engine/net/file_download.h"

namespace engine {

class DownloadService : public PlayerService {
 public:
  explicit DownloadService(Player& player);
  ~DownloadService() override;

  static DownloadService& current();

  void start(std::shared_ptr<FileDownload> download);
  void abort(FileDownload& download);
  std::size_t inFlight() const { return active_.size() + failedToStart_.size(); }

 private:
  void pump();
  void detach(FileDownload& download);
  void complete(const std::shared_ptr<FileDownload>& download, int curlCode);

  Player& player_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<FileDownload>> active_;
  std::vector<std::shared_ptr<FileDownload>> failedToStart_;
  Player::PumpId pumpId_ = 0;
};

}  // namespace engine
