#include "hud/TimeUI.h"

TimeUI* TimeUI::create() {
	return mv::createAutoreleased<TimeUI>();
}
