// What a screen reader calls the pictures that are no buttons: what each one shows. The picture
// buttons are named by their tool tips, the command they run.
#pragma once

#include <string_view>

#include "input/controls.h"

namespace ortivo {

// UTF-8; empty for a picture button.
std::string_view PictureName(Picture picture);

}  // namespace ortivo
