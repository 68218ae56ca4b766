// ListHost: what the lists ask of the scene that shows them (the main
// scene's buttons under the panel, and its scroll to the next unclaimed
// achievement). A list without a host just skips these. Non-owning.
#pragma once

class ListHost {
public:
	virtual ~ListHost() = default;
	virtual void updateSelectAll(bool enabled) = 0;
	virtual void updateSendSelect(bool enabled) = 0;
	virtual void updateReceiveAll(bool enabled) = 0;
	virtual void runForArchList() = 0;
};
