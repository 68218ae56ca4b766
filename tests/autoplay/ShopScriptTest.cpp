// A player's taps through the headless runner: from the top bar into the gem
// shop, past the first-purchase bonus picture, buying pack 0 in the sandbox
// store; the saved profile and the host's journal in the report show it.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "profile/GameData.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::slurp;

long long profileValue(const std::string& report, const std::string& key) {
	const std::regex pattern("\"profile\": \\{[^}]*\"" + key + "\":(-?[0-9]+)");
	std::smatch m;
	return std::regex_search(report, m, pattern) ? std::stoll(m[1].str()) : -1;
}

// Taps in design points of the 1136 x 640 area: the top bar's add-gems button
// (the bar at (568, 640), the button 128 left and 38 down), anywhere once the
// bonus picture has appeared, then pack 0's buy button.
constexpr const char* kScript =
    "# gem shop from the top bar, buy pack 0\n"
    "10 began 440 602\n"
    "12 ended 440 602\n"
    "120 began 568 80\n"
    "122 ended 568 80\n"
    "150 began 286 371\n"
    "152 ended 286 371\n";

TEST(ShopScriptTest, TheTopBarOpensTheGemShopAndPackZeroIsBoughtWithTheFirstPurchaseBonus) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	RunnerOptions o;
	o.scene = "topbar";
	o.frames = 300;  // the store answers 1.5 s after the tap
	o.dataDir = dir.file("data");
	o.report = dir.file("report.json");
	TouchScript touches;
	std::string error;
	ASSERT_TRUE(TouchScript::parse(kScript, touches, error)) << error;
	ASSERT_EQ(HeadlessRunner(o, std::move(touches)).run(), 0);
	const std::string report = slurp(o.report);

	// A fresh install: 5 gems, the new economy's 30-gem pack and 30 % more.
	const int pack = GameData::NewBuyGemsAdd[0];
	EXPECT_EQ(profileValue(report, "gems"), 5 + pack + 9) << report;
	EXPECT_EQ(profileValue(report, "extra_lives"), 3) << report;
	EXPECT_NE(report.find("\"heroes\":[1,2]"), std::string::npos) << report;
	EXPECT_NE(report.find("[\"doCheckOutAction\",\"0\"]"), std::string::npos) << report;
	EXPECT_NE(report.find("First Purchase Bonus: life X 3 unlock AngL extra 9 gems"), std::string::npos) << report;
	EXPECT_NE(report.find("\"frame_misses\": []"), std::string::npos) << report;
}

}  // namespace
}  // namespace mv
