#pragma once

namespace platform {

/// Makes of a hangup, which comes when the terminal that started the program closes or its session ends, the request
/// to quit that SDL makes of SIGINT and SIGTERM, so that the program ends as it does on those. Like SDL, it leaves a
/// hangup alone that the program was started with ignored, as nohup starts it.
class HangupRequest {
public:
    /// From now on a hangup asks to quit. Once is enough, however often this is called.
    static void listen();
    /// Hands the hangup back as it was before `listen`.
    static void stopListening();
    /// Puts a request to quit on SDL's queue if a hangup has come since the last call. To be called whenever SDL's
    /// events are pumped, from the thread that pumps them.
    static void passOn();
};

}  // namespace platform
