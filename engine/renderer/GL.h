// GL: the one place the engine includes OpenGL ES 2. The same calls run on
// desktop Mesa, Android and the headless EGL context.
#pragma once

#include <GLES2/gl2.h>
