// PMMgr from a game script, answered by the recording host.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/permissions.h"
#include "engine/platform/player_prefs.h"
#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

// Plays one permission request from a script: the grant is set on the recording host first, the
// script asks, and a frame passes before a second call reads what was heard.
TEST_F(HelperScriptTest, ScriptsAskForTheMicrophoneAndHearTheGrant) {
  engine::Permission::SetService(host_);
  host().setPermission("android.permission.RECORD_AUDIO", engine::PermissionAnswer::Granted);
  EXPECT_EQ(script<std::string>("Permissions", "Ask"), "android.permission.RECORD_AUDIO False True");
  step();
  EXPECT_EQ(script<std::string>("Permissions", "Heard"), "granted android.permission.RECORD_AUDIO|callback True");
  EXPECT_EQ(engine::PlayerPrefs::GetString("player_talk_1"), "_open");
  // Preferences and the permission service outlive this test, so both are reset.
  engine::PlayerPrefs::DeleteAll();
  engine::Permission::SetService(nullptr);
}

}  // namespace
}  // namespace helpers_testing
