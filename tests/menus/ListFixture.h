// ListFixture: the shop fixture's fresh profile and screen with the menu
// atlases registered, and a host recorder for what the lists ask of the
// main scene's buttons.
#pragma once

#include <vector>

#include "menus/TextureManager.h"
#include "menus/lists/ListHost.h"
#include "services/FacebookManager.h"
#include "services/GiftManager.h"
#include "shops/ShopFixture.h"

namespace mv::test {

struct RecordedButtons : ListHost {
	int selectAll = -1;  // -1 never told, else 0 / 1
	int sendSelect = -1;
	int receiveAll = -1;
	int runs = 0;
	void updateSelectAll(bool on) override { selectAll = on ? 1 : 0; }
	void updateSendSelect(bool on) override { sendSelect = on ? 1 : 0; }
	void updateReceiveAll(bool on) override { receiveAll = on ? 1 : 0; }
	void runForArchList() override { ++runs; }
};

class ListFixture : public ShopFixture {
protected:
	void SetUp() override {
		ShopFixture::SetUp();
		TextureManager::loadUIScene();
		GiftManager::currentGiftType = 0;
	}
	// The server clock reads `seconds` now.
	static void setServerNow(int seconds) {
		FacebookManager::sharedFacebookManager()->severTimeCallBack(seconds, UserData::getRealTime());
	}
	RecordedButtons buttons;
};

}  // namespace mv::test
