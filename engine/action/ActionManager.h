// ActionManager: steps every running action once per frame, in the order the
// actions were started. Owned by the director.
//
// Nodes and actions are retained while an action runs. An action started
// during a frame is first stepped in the next one. Stopping an action, also
// from inside another action's call-back, takes effect at once.
//
// Frame-loop thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mv {

class Action;
class Node;

class ActionManager {
public:
	ActionManager();
	~ActionManager();
	ActionManager(const ActionManager&) = delete;
	ActionManager& operator=(const ActionManager&) = delete;

	// --- Running ---

	// Starts action on target (restarting it if it was running elsewhere).
	// `paused` holds it until resumeTarget (a node not in the running scene).
	void addAction(Action* action, Node* target, bool paused);

	void removeAction(Action* action);
	void removeAllActions(Node* target);
	// Removes the first running action of target with the tag.
	void removeActionByTag(int tag, Node* target);

	Action* getActionByTag(int tag, const Node* target) const;
	size_t numberOfRunningActions(const Node* target) const;
	size_t size() const;

	// --- Pause ---

	void pauseTarget(Node* target);
	void resumeTarget(Node* target);

	// --- Frame ---

	// Steps every action that started before this frame. Called by the director.
	void update(float dt, uint64_t frame);

	// The frame stamp given to actions started now; the director keeps it at
	// the number of the frame in progress (or the last one, between frames).
	void setCurrentFrame(uint64_t frame) { m_currentFrame = frame; }

private:
	struct Entry {
		Node* target;
		Action* action;
		uint64_t serial;
		uint64_t startFrame;
		bool paused;
		bool dead;
	};

	void kill(Entry& e);
	void collect();
	void setPaused(Node* target, bool paused);

	std::vector<Entry> m_entries;
	std::vector<Entry> m_added;  // started while stepping; joined after the step
	uint64_t m_currentFrame = 0;
	uint64_t m_nextSerial = 1;
	bool m_inUpdate = false;
	bool m_needsCollect = false;
	bool m_hasDead = false;  // dead entries wait for the sweep at the end of update
	std::vector<Entry> m_releaseLater;
};

}  // namespace mv
