#pragma once

#include <string>

#include "server/Commands.h"

namespace korvath::server {

/// Serves `commands` at "/db.php" until SIGINT or SIGTERM comes. Port 0 takes any free one.
/// Once it is listening it prints its address on a line of its own. Throws if it cannot listen.
///
/// On the signal it stops listening and answers 503 to every request that has not yet had its turn at the
/// database; the one under way finishes and is answered. It returns as soon as those replies are out, and within 1 s
/// of the signal whatever the clients do: a reply that a client has not taken by then is cut short.
void serve(Commands& commands, const std::string& host, int port);

}  // namespace korvath::server
