/*
 * Holds one borrowed ranking pointer, null at first; install() swaps it and returns the old one so
 * callers can restore it.
 */
#include "services/FriendsRanking.h"

namespace {

const FriendsRanking*& installed() {
	static const FriendsRanking* ranking = nullptr;
	return ranking;
}

}  // namespace

const FriendsRanking* FriendsRanking::get() {
	return installed();
}

const FriendsRanking* FriendsRanking::install(const FriendsRanking* ranking) {
	const FriendsRanking* previous = installed();
	installed() = ranking;
	return previous;
}
