#include "hud/CheckPointTime.h"

CheckPointTime* CheckPointTime::create() {
	return mv::createAutoreleased<CheckPointTime>();
}
