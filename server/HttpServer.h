#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Commands.h"

namespace korvath::server {

/// Serves at "/db.php" the commands that `openCommands` gives until SIGINT, SIGTERM or SIGHUP comes, but for one that
/// the program was started with ignored. Port 0 takes any free one. Once it is listening it opens the commands, and
/// then prints its address on a line of its own: a server that cannot listen opens no database. Throws if it cannot
/// listen or `openCommands` does.
///
/// On the signal it stops listening and answers 503 to every request that has not yet had its turn at the
/// database; the one under way finishes and is answered. It returns as soon as those replies are out, and within 1 s
/// of the signal whatever the clients do: a reply that a client has not taken by then is cut short. The commands are
/// closed by then.
void serve(const std::function<std::unique_ptr<Commands>()>& openCommands, const std::string& host, int port);

}  // namespace korvath::server
