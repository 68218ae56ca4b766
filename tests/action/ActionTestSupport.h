// Helpers shared by the action tests: a fixture with a running scene, and
// nodes that expose what actions do to them.
#pragma once

#include <gtest/gtest.h>

#include "action/ProgressTarget.h"
#include "node/Node.h"
#include "support/EngineTest.h"

namespace mv::test {

// A node that also shows a percentage, standing in for the progress timer.
class ProgressNode : public Node, public ProgressTarget {
public:
	static ProgressNode* create() { return createAutoreleased<ProgressNode>(); }
	float getPercentage() const override { return m_percentage; }
	void setPercentage(float percentage) override { m_percentage = percentage; }

private:
	float m_percentage = 0.0f;
};

// Sets a flag when destroyed.
class Watched : public Node {
public:
	static Watched* create(bool* destroyed) {
		Watched* w = createAutoreleased<Watched>();
		w->m_destroyed = destroyed;
		return w;
	}
	~Watched() override {
		if (m_destroyed) *m_destroyed = true;
	}

private:
	bool* m_destroyed = nullptr;
};

class ActionTest : public EngineTest {
protected:
	// A node in the running scene at `position`, its actions live at once.
	template <class T = Node>
	T* addNode(Vec2 position = {0.0f, 0.0f}) {
		T* node = createAutoreleased<T>();
		node->setPosition(position);
		scene->addChild(node);
		return node;
	}
	bool running(const Node* node) const { return node->numberOfRunningActions() > 0; }
};

inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
	EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
	EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

}  // namespace mv::test
