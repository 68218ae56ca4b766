// SocialGate: how the dialogs start a social action (share, invite, ask for
// lives or boosts, log in, send a gift). Every such button goes through
// pass(): no network -> the host is asked for it; not logged in -> the host's
// login (and the login event with the button's position); else the action.
//
// What the gate reads (network, login, publishing, the friend list) comes
// from one seam, setSource(): the social hooks point it at FacebookManager
// and FriendsManager at launch, and the actions then go through
// FacebookManager (which checks ids, counts sends and earns the rewards). In
// a run without the social hooks (the dialogs' own tests) the gate listens to
// the host's entry points itself (listenToHost()), knows no friend list, asks
// the host directly and marks the matching social reward as earned
// ("fbisshare", "fbisivite", "fbissgift"). Frame-loop thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SocialGate {
public:
	// What the gate reads; cheap to copy (checked twice a second).
	struct State {
		bool networkReady = false;
		bool loggedIn = false;
		bool publishReady = false;
	};
	// The one seam: where the state and the friend list come from. Empty
	// members: what listenToHost() heard, and no friend list.
	struct Source {
		std::function<State()> state;
		// Ids of the friend list, first entries first (gifts).
		std::function<std::vector<std::string>()> friendIds;
	};

	// --- The seam ---

	static void setSource(Source source);
	static State state();
	static std::vector<std::string> friendIds();
	// Fills the host's network, login and publish call-back slots that are
	// still empty with receivers that keep the state for the gate.
	static void listenToHost();
	// Forgets what was heard and the source (tests, shutdown).
	static void reset();

	// --- The gate ---

	// Runs action when the network is up and the player logged in; else asks
	// the host for the network or the login (reporting login(loginPosition)).
	// True when the action ran.
	static bool pass(int loginPosition, const std::function<void()>& action);

	// --- Actions (after the gate) ---

	static void share();
	// FBinvite: 0 invite, 1 ask for auto jump, 2 ask for a life.
	static void invite(int kind);
	static void needPublish();
	// Sends gift type to the ids joined by ","; nothing for an empty list.
	static void sendGift(const std::vector<std::string>& ids, int giftType);
};
