// The property-list reader: any bytes as a document.
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "assets/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	const mv::PlistReader::Result result =
	    mv::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
	(void)result;
	return 0;
}
