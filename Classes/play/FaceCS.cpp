#include "play/FaceCS.h"

FaceCS* FaceCS::create() {
	return mv::createAutoreleased<FaceCS>();
}
