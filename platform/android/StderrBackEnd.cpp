// The log back end of the library in a desktop JVM: the engine's default,
// stderr, stays.
#include "android/LogBackEnd.h"

namespace mv {

void installLogBackEnd() {}

}  // namespace mv
