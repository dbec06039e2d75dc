#pragma once
// Names of the content pipeline's events.

class EventMsg {
 public:
  static constexpr const char* CHECK_VERSION_FINISH = "CHECK_VERSION_FINISH";
  static constexpr const char* INIT_AB_MANIFEST_FINISH = "INIT_AB_MANIFEST_FINISH";
  static constexpr const char* INIT_CODE_FINISH = "INIT_CODE_FINISH";
};
