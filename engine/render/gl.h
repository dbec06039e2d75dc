#pragma once
// The OpenGL ES 3.0 entry points the drawing layer calls.

#include <GLES3/gl3.h>
