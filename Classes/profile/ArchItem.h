// ArchItem: one achievement as the list shows it. A plain copyable value.
#pragma once

#include <string>

struct ArchItem {
	int type = 0;           // achievement type = counter index, 0..21
	std::string title;      // title text
	std::string intro[3];   // one line per tier describing its requirement
	int claimed = 0;        // tiers whose reward was taken, 0..3
	int tier = 0;           // tiers reached, 0..3
	float progress = 0.0f;  // counter / next requirement; 0 with all tiers reached
};
