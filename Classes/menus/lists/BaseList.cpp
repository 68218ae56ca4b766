#include "menus/lists/BaseList.h"

#include <cstdlib>

#include "base/Log.h"

bool BaseList::initList(std::vector<mv::Node*> items) {
	if (!mv::Layer::init() || items.empty()) {
		return false;
	}
	m_items = std::move(items);
	for (size_t i = 0; i < m_items.size(); ++i) {
		m_items[i]->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
		m_items[i]->setPosition(0.0f, -static_cast<float>(kItemHeight) * static_cast<float>(i + 1));
	}
	m_contentHeight = static_cast<float>(m_items.size()) * kItemHeight;
	return true;
}

void BaseList::resetStartData() {
	m_startY = getPositionY();
	m_ringOffset = 0;
	m_topRow = 1;
}

void BaseList::refill(int rows, int extraRows) {
	const int n = getNodeCount();
	m_rows = rows < 0 ? 0 : rows;
	m_ringOffset = 0;
	m_topRow = 1;
	m_recycling = true;
	m_lastTopRow = m_rows - n + 1;
	m_contentHeight = static_cast<float>(m_rows + extraRows) * kItemHeight;
	for (int i = 0; i < n; ++i) {
		if (i < m_rows) {
			m_items[static_cast<size_t>(i)]->setVisible(true);
			fillAt(i, i);
		} else {
			m_items[static_cast<size_t>(i)]->setVisible(false);
			m_recycling = false;
		}
	}
}

void BaseList::updateByMove() {
	if (!m_recycling) {
		return;
	}
	const float y = getPositionY();
	int k = y > m_startY ? static_cast<int>((y - m_startY) / kItemHeight) + 1 : 1;
	if (k > m_lastTopRow) {
		k = m_lastTopRow;
	}
	if (k != m_topRow) {
		rankMove(k - m_topRow);
	}
}

void BaseList::rankMove(int delta) {
	const int n = getNodeCount();
	const int d = std::abs(delta);
	int count = d;
	int first = 0;
	int ringStart = 0;
	if (d > n || delta <= 0) {
		// A jump refills every node once; a move back up refills the ones
		// that left at the bottom. Both count from the new window's top.
		if (d > n) {
			count = n;
		}
		m_topRow += delta;
		m_ringOffset = (n + (delta + m_ringOffset) % n) % n;
		first = m_topRow;
		ringStart = m_ringOffset;
	} else {
		// Moving on: the nodes that left at the top go below the old window.
		first = m_topRow + n;
		ringStart = m_ringOffset;
		m_topRow += delta;
		m_ringOffset = (n + (delta + m_ringOffset) % n) % n;
	}
	for (int i = 0; i < count; ++i) {
		fillAt((ringStart + i) % n, first + i - 1);
	}
}

void BaseList::fillAt(int node, int row) {
	if (row < 0 || row >= m_rows) {
		// The window arithmetic never leaves the rows; a node asked for one
		// that does not exist stays as it was rather than read past the data.
		mv::Log::warn("lists", "row %d out of %d rows", row, m_rows);
		return;
	}
	++m_fillCount;
	fillItem(node, row);
	m_items[static_cast<size_t>(node)]->setPositionY(-static_cast<float>(kItemHeight) * static_cast<float>(row + 1));
}
