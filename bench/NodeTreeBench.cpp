// A steady frame of a busy scene: 1,000 nodes in a two-level tree, each
// running a looping move and a spin, a tenth of them with a per-frame update.
// Reports the update cost per frame and the heap allocations per frame, which
// must be 0 once the actions run.
#include <benchmark/benchmark.h>

#include "action/Actions.h"
#include "alloc/AllocationCounter.h"
#include "director/Director.h"
#include "node/Node.h"
#include "node/Scene.h"

namespace {

using namespace mv;

class Ticker : public Node {
public:
	void update(float dt) override { m_total += dt; }

private:
	float m_total = 0.0f;
};

constexpr int kParents = 10;
constexpr int kChildrenPerParent = 99;  // 10 parents + 990 children = 1,000 nodes

void buildScene(Scene* scene) {
	for (int p = 0; p < kParents; ++p) {
		Node* parent = Node::create();
		parent->setPosition({100.0f * static_cast<float>(p), 300.0f});
		parent->runAction(RepeatForever::create(RotateBy::create(4.0f, 360.0f)));
		scene->addChild(parent);
		for (int c = 0; c < kChildrenPerParent; ++c) {
			Node* child = nullptr;
			if (c % 10 == 0) {
				Ticker* ticker = createAutoreleased<Ticker>();
				ticker->scheduleUpdate();
				child = ticker;
			} else {
				child = Node::create();
			}
			const float reach = 10.0f + static_cast<float>(c % 7);
			child->runAction(RepeatForever::create(
			    Sequence::create({MoveBy::create(0.5f, {reach, 0.0f}), MoveBy::create(0.5f, {-reach, 0.0f})})));
			child->runAction(RepeatForever::create(
			    Sequence::create({ScaleTo::create(0.3f, 1.2f), DelayTime::create(0.1f), ScaleTo::create(0.3f, 1.0f)})));
			parent->addChild(child, c % 3);
		}
	}
}

void BM_NodeTreeFrame(benchmark::State& state) {
	Director& director = Director::getInstance();
	director.reset();
	Scene* scene = Scene::create();
	director.runWithScene(scene);
	buildScene(scene);
	// Warm up: the first frames start every action and fill the pools.
	for (int i = 0; i < 120; ++i)
		director.mainLoop(1.0f / 60.0f);

	uint64_t frames = 0;
	uint64_t worst = 0;
	const uint64_t before = AllocationCounter::total();
	for (auto _ : state) {
		const uint64_t start = AllocationCounter::total();
		director.mainLoop(1.0f / 60.0f);
		worst = std::max(worst, AllocationCounter::total() - start);
		++frames;
	}
	const uint64_t allocations = AllocationCounter::total() - before;
	state.counters["nodes"] = kParents * (kChildrenPerParent + 1);
	state.counters["actions"] = static_cast<double>(director.getActionManager().size());
	state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
	state.counters["allocs_worst_frame"] = static_cast<double>(worst);
	director.reset();
}
BENCHMARK(BM_NodeTreeFrame)->Unit(benchmark::kMicrosecond);

// Pausing and resuming one node in the busy scene above (and, for a node
// that owns nothing, cleaning it up): the cost should be what that node
// owns, not the ~2,000 entries registered. range(0): the node owns nothing
// (1) or is one of the scene's children with its two actions (0).
void BM_PauseResumeOneNode(benchmark::State& state) {
	Director& director = Director::getInstance();
	director.reset();
	Scene* scene = Scene::create();
	director.runWithScene(scene);
	buildScene(scene);
	director.mainLoop(1.0f / 60.0f);
	Node* idle = Node::create();
	scene->addChild(idle);
	Node* busy = scene->getChildren().front()->getChildren().back();
	Node* node = state.range(0) ? idle : busy;
	for (auto _ : state) {
		node->pauseSchedulerAndActions();
		node->resumeSchedulerAndActions();
		node->resumeSchedulerAndActions();  // as the time alert is, every frame
		if (node == idle) {
			node->unscheduleAllSelectors();
			node->stopAllActions();
		}
	}
	director.reset();
}
BENCHMARK(BM_PauseResumeOneNode)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
