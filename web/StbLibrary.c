/* The image reader and writer the game uses. The desktop links the system's
 * stb library; the browser build compiles the same headers here. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
