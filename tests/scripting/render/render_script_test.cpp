// The drawing layer driven by a C# script (RenderScripts.dll) through the facade.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "scripting/runtime/domain.h"
#include "tests/scripting/support/script_statics.h"
#include "tests/support/engine_fixture.h"

namespace {

class RenderScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Screen::setResolution(64, 48);
    std::ifstream in(RENDER_SCRIPT_ASSEMBLY, std::ios::binary);
    static const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    domain_ = scripting::Domain::create("render script test");
    domain_->loadAssembly(bytes, "RenderScripts.dll");
  }
  void TearDown() override {
    EngineTest::TearDown();
    domain_.reset();
  }
  std::string script(const char* name) {
    return testing_support::callScriptStatic<std::string>(*domain_, "RenderTests.RenderScript", name);
  }
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(RenderScriptTest, ACameraDrawsARendererWhoseMaterialTheScriptWrote) {
  // Red from the renderer's own copy in the middle, the background in the corner, the blit
  // copy the same, the shared material still green, the camera the main one 10 units away.
  EXPECT_EQ(script("DrawScene"), "255,0 0 255 True False 1 True True 10");
}

TEST_F(RenderScriptTest, AStencilMaskGivesTheGraphicsBelowItAStencilCopy) {
  // Equal (3) against the mask's bit, one mask deep; no sprite, no texture.
  EXPECT_EQ(script("MaskedImage"), "True 1 3 1 True");
}

}  // namespace
