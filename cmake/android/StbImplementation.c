/* The two stb parts the engine uses, compiled for a device build: Debian
 * ships them compiled (libstb), the NDK has nothing of the kind. */
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
