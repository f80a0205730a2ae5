// The desktop icon, in the hicolor sizes: the hero on a rounded backdrop.
#pragma once

#include "datagen/image.h"

namespace datagen {

inline constexpr int icon_sizes[] = {16, 32, 48, 64, 128, 256};

// The icon of one size (one of icon_sizes); the key colour is transparent.
Image paint_icon(int size);

}  // namespace datagen
