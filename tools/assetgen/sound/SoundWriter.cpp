#include "sound/SoundWriter.h"

namespace assetgen {

bool writeSound(const std::string&, const SoundSpec&, std::string&) {
	return true;
}

}  // namespace assetgen
