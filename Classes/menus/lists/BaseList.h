// BaseList: the recycling scheme the main scene's four lists share. A list
// owns n item nodes (as many as fit in the panel plus one), made once by the
// concrete list before initList(); while the scene moves the list it calls
// updateByMove(), which moves the nodes that left one end to the other and
// refills them with the data row that became visible. No node is made after
// set-up, so a list of any length costs n nodes.
//
// Rows are 1-based in the ring arithmetic and 0-based for fillItem(). Node i
// shows row r (0-based) at Y = -kItemHeight x (r + 1); the list's own Y grows
// as later rows come into view. Frame-loop thread only.
#pragma once

#include <vector>

#include "node/Layer.h"

class BaseList : public mv::Layer {
public:
	static constexpr int kItemHeight = 110;

	// --- Scrolling ---

	// The list's current Y becomes its resting position; the window goes back
	// to the first row.
	void resetStartData();
	// Refills the nodes whose rows changed since the last move (one compare
	// when none did). Does nothing while recycling is off.
	virtual void updateByMove();
	// Shifts the window by delta rows, refilling at most n nodes.
	void rankMove(int delta);

	// --- What the scene reads ---

	float getContentHeight() const { return m_contentHeight; }
	int getItemHeight() const { return kItemHeight; }
	int getNodeCount() const { return static_cast<int>(m_items.size()); }
	float getStartY() const { return m_startY; }
	int getRingOffset() const { return m_ringOffset; }
	int getTopRow() const { return m_topRow; }
	int getLastTopRow() const { return m_lastTopRow; }
	bool isRecycling() const { return m_recycling; }
	mv::Node* getItemNode(int i) const { return m_items[static_cast<size_t>(i)]; }
	// Fills since set-up (tests and benchmarks: what a move cost).
	long getFillCount() const { return m_fillCount; }

protected:
	// Takes the item nodes (already children of the list) in ring order and
	// puts node i at (0, -kItemHeight x (i + 1)).
	bool initList(std::vector<mv::Node*> items);
	// The common part of every refill, after the concrete list copied its
	// rows: node i shows row i when there is one, else it hides and
	// recycling stops. extraRows adds to the content height (the ranking's
	// invite row).
	void refill(int rows, int extraRows = 0);
	// Node shows data row (0-based); the list places it afterwards.
	virtual void fillItem(int node, int row) = 0;
	int getRowCount() const { return m_rows; }

	std::vector<mv::Node*> m_items;

private:
	void fillAt(int node, int row);

	float m_contentHeight = 0.0f;
	float m_startY = 0.0f;
	int m_ringOffset = 0;
	int m_topRow = 1;
	int m_lastTopRow = 1;
	int m_rows = 0;
	bool m_recycling = false;
	long m_fillCount = 0;
};
