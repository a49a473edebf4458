#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// What hangs at the end of a Sayrix's strand. Its carrier moves it; left alone, it flies on.
class MonsterSayrixSlave final : public Monster {};

}  // namespace korvath
