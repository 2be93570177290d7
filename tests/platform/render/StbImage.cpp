// PNG reading for the screenshot tests.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
