// RecordingList: a BaseList whose items are plain nodes and whose fills are
// written down (node, row), for the ring and scroll tests.
#pragma once

#include <utility>
#include <vector>

#include "menus/lists/BaseList.h"

class RecordingList : public BaseList {
public:
	static RecordingList* create(int n) {
		auto* list = new RecordingList();
		std::vector<mv::Node*> items;
		for (int i = 0; i < n; ++i) {
			mv::Node* item = mv::Node::create();
			list->addChild(item);
			items.push_back(item);
		}
		if (!list->initList(std::move(items))) {
			delete list;
			return nullptr;
		}
		list->autorelease();
		return list;
	}
	void resetWithRows(int rows) {
		fills.clear();
		refill(rows);
		fills.clear();
	}
	// The row each node shows now, by node.
	std::vector<int> shown;
	std::vector<std::pair<int, int>> fills;

protected:
	void fillItem(int node, int row) override {
		fills.emplace_back(node, row);
		if (shown.size() < m_items.size()) shown.assign(m_items.size(), -1);
		shown[static_cast<size_t>(node)] = row;
	}
};
