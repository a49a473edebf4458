#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

/// Lets `picture` tumble down `plane` as a piece of debris. It starts where `placement` maps its own space to.
void dropAsDebris(const platform::DisplayObjectPtr& picture, const platform::Matrix& placement,
                  platform::Sprite& plane);

}  // namespace korvath
