// A fling through the send-gifts list, frame by frame, with 1,000 friends
// against 10: the list owns the same five item nodes either way, so a frame
// should cost the same and allocate the same. Counters: rows refilled and
// allocations per frame, the worst frame's allocations (a refill lays out
// the new names) and the allocations of all frames that refilled nothing
// (which must stay 0).
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc/AllocationCounter.h"
#include "director/Director.h"
#include "menus/TextureManager.h"
#include "menus/lists/FriendsList.h"
#include "menus/lists/ListScroller.h"
#include "node/Scene.h"

namespace {

using namespace mv;

constexpr int kNodes = 5;
constexpr float kListTop = 358.0f;
constexpr float kMargin = 60.0f;
const Rect kArea(214.0f, 97.0f, 531.0f, 445.0f);

void setUpDirector() {
	Director& director = Director::getInstance();
	director.reset();
#ifdef MV_ASSET_ROOT
	director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
#endif
	director.setFrameSize(Size(1136, 640));
	director.attachView(Size(1136, 640));
	director.runWithScene(Scene::create());
	TextureManager::loadUIScene();
}

// A fast upward fling from the list's start: 40 points every 16 ms.
void fling(ListScroller& scroller, FriendsList* list) {
	list->stopAllActions();
	list->setPositionY(kListTop);
	list->updateByMove();
	int64_t t = 0;
	Vec2 p(480.0f, 150.0f);
	scroller.touchBegan(1, p, t);
	for (int i = 0; i < 8; ++i) {
		t += 16;
		p.y += 40.0f;
		scroller.touchMoved(1, p, t);
	}
	scroller.touchEnded(1);
}

void BM_ListFling(benchmark::State& state) {
	const int rows = static_cast<int>(state.range(0));
	setUpDirector();
	FriendsList* list = FriendsList::create(kNodes);
	Director::getInstance().getRunningScene()->addChild(list);
	list->setPosition(4.0f, kListTop);
	list->resetStartData();
	std::vector<FriendsItem> friends(static_cast<size_t>(rows));
	for (int i = 0; i < rows; ++i) {
		friends[static_cast<size_t>(i)].id = std::to_string(100000 + i);
		friends[static_cast<size_t>(i)].name = "Friend number " + std::to_string(i);
	}
	list->resetWithList(friends);
	ListScroller scroller;
	scroller.setBounds(kListTop, kMargin);
	scroller.setTouchArea(kArea);
	scroller.setList(list);
	fling(scroller, list);

	uint64_t frames = 0;
	uint64_t allocs = 0;
	uint64_t worst = 0;
	uint64_t quietAllocs = 0;  // on frames that refilled nothing
	const long fills0 = list->getFillCount();
	for (auto _ : state) {
		if (!scroller.isGliding() && !scroller.isCorrecting()) {
			state.PauseTiming();
			fling(scroller, list);
			state.ResumeTiming();
		}
		const uint64_t before = AllocationCounter::total();
		const long filled = list->getFillCount();
		scroller.step(1.0f / 60.0f);
		const uint64_t used = AllocationCounter::total() - before;
		if (list->getFillCount() == filled) quietAllocs += used;
		allocs += used;
		worst = std::max(worst, used);
		++frames;
	}
	state.counters["refills_per_frame"] =
	    static_cast<double>(list->getFillCount() - fills0) / static_cast<double>(std::max<uint64_t>(frames, 1));
	state.counters["allocs_per_frame"] =
	    static_cast<double>(allocs) / static_cast<double>(std::max<uint64_t>(frames, 1));
	state.counters["allocs_worst_frame"] = static_cast<double>(worst);
	state.counters["allocs_no_refill_frames"] = static_cast<double>(quietAllocs);
	scroller.setList(nullptr);
	Director::getInstance().reset();
}

BENCHMARK(BM_ListFling)->Arg(10)->Arg(1000);

}  // namespace
