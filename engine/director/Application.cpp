/*
 * Records the application object in one static slot, which the constructor fills, the destructor
 * empties and getInstance reads.
 */
#include "director/Application.h"

#include "base/Log.h"

namespace mv {

namespace {

Application*& slot() {
	static Application* application = nullptr;
	return application;
}

}  // namespace

Application* Application::getInstance() {
	return slot();
}

Application::Application() {
	MV_ASSERT(slot() == nullptr, "a second Application was created");
	slot() = this;
}

Application::~Application() {
	if (slot() == this) slot() = nullptr;
}

}  // namespace mv
