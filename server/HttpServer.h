#pragma once

#include <string>

#include "server/Commands.h"

namespace korvath::server {

/// Serves `commands` at "/db.php" until SIGINT or SIGTERM comes. Port 0 takes any free one.
/// Once it is listening it prints its address on a line of its own. Throws if it cannot listen.
void serve(Commands& commands, const std::string& host, int port);

}  // namespace korvath::server
