// RunHost: the host the headless runner installs while the game runs: the
// desktop host (its sandbox store and offer walls), with its delays counted
// in the runner's fixed frame steps so a touch script buys the same way each
// run. Made by makeRunHost (HeadlessRunner.h), from SalesHost.cpp; without
// the game there is none.
#pragma once

namespace mv {

class JsonWriter;

class RunHost {
public:
	virtual ~RunHost() = default;

	// Before a frame of dt seconds: the host's clock moves on and due answers
	// (purchases, offer walls) reach the game.
	virtual void beforeFrame(double dt) = 0;
	// Adds "profile" (the saved profile now), "host_requests" and "toasts".
	virtual void addReport(JsonWriter& report) const = 0;
};

}  // namespace mv
