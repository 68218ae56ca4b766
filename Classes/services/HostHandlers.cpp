/*
 * Keeps the handler registry in a function-local static, built on first use.
 */
#include "services/HostHandlers.h"

HostHandlers& HostHandlers::slots() {
	static HostHandlers handlers;
	return handlers;
}

void HostHandlers::reset() {
	slots() = HostHandlers{};
}
