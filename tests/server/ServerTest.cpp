/*
 * Runs the server program as a child process on a database in a temporary folder and talks to it
 * over loopback, through an HTTP client or, where timing and half-sent requests matter, through
 * RawConnection. ServerTest holds the folder, the database's path and the running server; its
 * helpers turn a command into a form and return the reply's body or status. Most tests of
 * ServerProgram start the program themselves to see how it ends and what it says. The last two
 * tests need no server: they use Commands and Leaderboards on databases in memory.
 */
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <linux/capability.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/Commands.h"
#include "server/Leaderboards.h"
#include "support/Process.h"
#include "support/ServerProcess.h"
#include "support/TemporaryDataHome.h"

namespace korvath::server {
namespace {

namespace fs = std::filesystem;
using Form = httplib::Params;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A connection on loopback that the test drives byte by byte. Opening it does not wait for the server.
class RawConnection {
public:
    /// How the connection carries what it receives.
    enum class Link {
        Loopback,
        /// As over a slow network: short segments, and a small window, so that the server's side buffers little.
        Narrow
    };

    // The socket does not block, so connect returns with the handshake still under way, and its
    // outcome is left for isConnected to read.
    explicit RawConnection(const std::string& url, Link link = Link::Loopback)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        if (link == Link::Narrow) {
            // Set before connect, because the segment size and the window's scale are settled in
            // the handshake.
            const int segment = 536, window = 4096;
            setsockopt(socket_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // The object owns its descriptor; a copy would close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    /// Whether the server's system has taken the connection, accepted or queued.
    bool isConnected(Clock::time_point deadline) const {
        int error = 0;
        socklen_t size = sizeof error;
        // A socket turns writable when the handshake ends either way, so the pending error tells
        // success from refusal.
        return await(POLLOUT, deadline) && getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    // MSG_NOSIGNAL keeps a connection that the server has closed from raising SIGPIPE, which would
    // end the whole test program.
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Takes at most `most` bytes of what has arrived. False once the server has let go of the connection.
    bool receive(std::size_t most) {
        if (!await(POLLIN, Clock::now())) return true;
        std::string buffer(most, '\0');
        const auto got = recv(socket_, buffer.data(), buffer.size(), 0);
        if (got <= 0) return false;
        received_.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    /// Whether the server has let go of the connection, after whatever it said.
    bool isClosed() {
        // Reads on until nothing is waiting, so received() holds all that has arrived even when
        // the answer is false. A recv of 0 is an orderly close and a negative one an error such as
        // a reset; both count as let go.
        while (await(POLLIN, Clock::now())) {
            std::array<char, 512> buffer{};
            const auto got = recv(socket_, buffer.data(), buffer.size(), 0);
            if (got <= 0) return true;
            received_.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return false;
    }

    const std::string& received() const { return received_; }

private:
    bool await(short events, Clock::time_point deadline) const {
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // poll takes a negative time as forever, so a deadline already past becomes 0, a look
        // without waiting.
        return poll(&watched, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) > 0;
    }

    int socket_;
    std::string received_;
};

// The body, from "command" on, is 22 bytes long, as the header says; the two must change together.
// The first 40 bytes are the request line and the Host line with their line ends, which the test
// with the trickling crowd repeats.
constexpr std::string_view TOP_REQUEST =
    "POST /db.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 22\r\n\r\ncommand=get_top&level=";

class ServerTest : public testing::Test {
protected:
    /// The body of a good reply, or the status of any other.
    std::string ask(const Form& form) {
        // A client for each call, so that calls from several threads share no connection.
        const auto reply = httplib::Client(server->url()).Post("/db.php", form);
        if (!reply) return "no reply";
        return reply->status == 200 ? reply->body : std::to_string(reply->status);
    }

    static Form scoreForm(std::string id, std::string score, std::string level, std::string info) {
        return {{"command", "update_user"}, {"facebook_id", id}, {"scores", score}, {"level", level}, {"info", info}};
    }

    std::string post(std::string id, std::int64_t score, std::string level = "", std::string info = "Local User||") {
        return ask(scoreForm(id, std::to_string(score), level, info));
    }

    std::string top(std::string level = "") { return ask({{"command", "get_top"}, {"level", level}}); }
    std::string place(std::string id) { return ask({{"command", "get_my_place"}, {"id", id}}); }
    std::string count(std::string batch) { return ask({{"command", "stats_update"}, {"params", batch}}); }
    std::string stats(std::string name = "", std::string from = "2000-01-01", std::string to = "2999-12-31") {
        return ask({{"command", "get_stats"}, {"from", from}, {"to", to}, {"stat_name", name}});
    }

    // Declared in the order in which they depend on each other. They are destroyed in reverse, so
    // the server's object goes before the folder's.
    test::TemporaryDataHome home;
    std::filesystem::path database = home.path() / "server.db";
    std::optional<test::ServerProcess> server{database};
};

TEST_F(ServerTest, KeepsEachPlayersNameAndBestScorePerList) {
    EXPECT_EQ(post("77", 0, "", "Ann||https://pics.example/a.png"), "INSERTED");
    EXPECT_EQ(post("77", 5'000'000'000), "UPDATED");
    post("77", 40);
    post("77", 12, "3");
    post("12", 300);
    post("12", 90, "3");

    // Ann keeps her name and picture although her later posts carry the default info, and keeps
    // 5000000000 although 40 came after it. The name goes with the player, not the list: list 3
    // shows it too.
    EXPECT_EQ(top(), "OK<<<<>>>>77::Ann||https://pics.example/a.png::5000000000;;12::Local User||::300;;");
    EXPECT_EQ(top("3"), "OK<<<<>>>>12::Local User||::90;;77::Ann||https://pics.example/a.png::12;;");
    EXPECT_EQ(top("4"), "OK<<<<>>>>");
    EXPECT_EQ(place("77"), "OK<<>>1");
    EXPECT_EQ(place("12"), "OK<<>>2");
    EXPECT_EQ(place("stranger"), "OK<<>>");
}

TEST_F(ServerTest, NoNameOrPictureCanForgeARow) {
    // Every mark that divides rows and fields in a reply is in this one. The name must come out
    // without them and the picture empty, so that the reply still reads as one row for each
    // player.
    post("1", 5, "", "x::9;;2::y||z<<<<>>>>'); DROP TABLE players--:||http://a/;;3::b||c");
    post("2", 4, "", "Eve|||http://a/:");
    // 63 letters a, then Я, whose two bytes are the 64th and 65th. The name expected ends before
    // it, so no letter is cut in half.
    post("3", 3, "", fmt::format("{:a<63}Яb||file:///etc/passwd", ""));

    EXPECT_THAT(top(), testing::MatchesRegex(R"(OK<<<<>>>>1::[^:;|<>]+\|\|::5;;2::Eve \|\|::4;;3::a{63}\|\|::3;;)"));
}

TEST_F(ServerTest, SumsStatisticsByDay) {
    // A name that comes twice in a batch is added up: 1 + 4 here and 2 from the next batch make
    // the 7 below.
    EXPECT_EQ(count("cPC_A::1;;[NEW_USER]: ::1;;cPC_A::4"), "OK");
    count("cPC_A::2");

    EXPECT_THAT(stats(), testing::MatchesRegex(R"(OK<<>>[-0-9]{10}::\[NEW_USER\]: ::1\|\|[-0-9]{10}::cPC_A::7\|\|)"));
    const auto onlyA = stats("cPC_A");
    // The day is cut from the reply, past the six characters of "OK<<>>", so it is the server's
    // own idea of today. Given as both ends of the range it still finds the row: the range
    // includes them.
    const auto today = onlyA.substr(6, 10);
    EXPECT_EQ(stats("cPC_A", today, today), "OK<<>>" + today + "::cPC_A::7||");
    EXPECT_EQ(stats("", "2000-01-01", "2000-02-01"), "OK<<>>");
}

TEST_F(ServerTest, RefusesMalformedRequestsAndChangesNothing) {
    // Form is a multimap, which lets the fourth one give its level twice. The score of twenty
    // nines exceeds a 64-bit number, 30 February is no day, and the last info lacks its "||".
    const Form malformed[] = {
        {{"command", "drop_all"}},
        {{"level", ""}},
        {{"command", "get_top"}},
        {{"command", "get_top"}, {"level", "1"}, {"level", "2"}},
        {{"command", "get_stats"}, {"from", "2031-02-30"}, {"to", "2031-03-01"}, {"stat_name", ""}},
        {{"command", "stats_update"}, {"params", "good::1;;bad::x"}},
        {{"command", "stats_update"}, {"params", "a||2031-01-01::b::1"}},
        scoreForm("", "1", "", "A||"),
        scoreForm("1::2", "1", "", "A||"),
        scoreForm("1", "-1", "", "A||"),
        scoreForm("1", "1e3", "", "A||"),
        scoreForm("1", "99999999999999999999", "", "A||"),
        scoreForm("1", "1", "43", "A||"),
        scoreForm("1", "1", "", "A"),
    };
    for (const auto& form : malformed) EXPECT_EQ(ask(form), "400") << testing::PrintToString(form);

    httplib::Client client(server->url());
    EXPECT_EQ(client.Post("/other.php", scoreForm("1", "1", "", "A||"))->status, 404);
    EXPECT_EQ(client.Post("/db.php", {{"Content-Encoding", "br"}}, "", "text/plain")->status, 400);

    EXPECT_EQ(stats(), "OK<<>>");
    // INSERTED, not UPDATED: none of the refused forms has created player 1.
    EXPECT_EQ(post("1", 1), "INSERTED");
}

TEST_F(ServerTest, WhatItAcknowledgedToManyAtOnceSurvivesAKill) {
    constexpr int CLIENTS = 4;
    constexpr int POSTS = 10;
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < CLIENTS; ++client) {
            clients.emplace_back([this, client] {
                for (int i = client * POSTS; i < (client + 1) * POSTS; ++i) {
                    EXPECT_EQ(post(std::to_string(i), i), "INSERTED");
                }
            });
        }
    }
    // The block above has joined its threads, so every reply is in. emplace destroys the old
    // server before it starts the new one on the same file.
    server.emplace(database);

    // The scores run from 0 to 39, each once, so score 0 takes the last place, 40.
    EXPECT_EQ(place("0"), fmt::format("OK<<>>{}", CLIENTS * POSTS));
    EXPECT_EQ(std::ranges::count(top(), ';'), 2 * 10);
    EXPECT_EQ(server->stop(SIGTERM), 0);
}

TEST_F(ServerTest, AnswersAndStopsAtOnceWhileHundredsOfConnectionsIdleOrTrickle) {
    constexpr int IDLE = 200;
    constexpr int TRICKLING = 20;
    constexpr auto PATIENCE = 1s;

    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < IDLE + TRICKLING; ++i) crowd.push_back(std::make_unique<RawConnection>(server->url()));
    // Each of these connections gets a byte every 100 ms, the same 40 over and over, never the
    // blank line that would end the headers. Declared after the crowd, the thread is stopped and
    // joined before the connections close, also when an ASSERT leaves the test early.
    const std::jthread trickle([&](const std::stop_token& stop) {
        for (std::size_t next = 0; !stop.stop_requested(); ++next) {
            for (int i = IDLE; i < IDLE + TRICKLING; ++i) crowd[i]->send(TOP_REQUEST.substr(next % 40, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(300ms);

    httplib::Client client(server->url());
    client.set_connection_timeout(PATIENCE);
    client.set_read_timeout(PATIENCE);
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        const auto reply = client.Post("/db.php", Form{{"command", "get_top"}, {"level", ""}});
        ASSERT_TRUE(reply) << "request " << i;
        EXPECT_EQ(reply->body, "OK<<<<>>>>");
        EXPECT_LT(Clock::now() - start, PATIENCE);
    }
    EXPECT_EQ(server->stopWithin(SIGTERM, 2s), std::optional(0));
}

TEST_F(ServerTest, AllowsAWholeRequestAFewSecondsHoweverItTrickles) {
    RawConnection slow(server->url());
    RawConnection endless(server->url());
    const auto start = Clock::now();
    std::optional<Clock::duration> endlessLasted;
    for (std::size_t tick = 0; !endlessLasted && Clock::now() - start < 10s; ++tick) {
        // The whole request in under two seconds, a byte every 15 ms; headers that never end, a byte every 90 ms.
        if (tick < TOP_REQUEST.size()) slow.send(TOP_REQUEST.substr(tick, 1));
        // The endless one sends "POST /d" on ticks 0 to 36 and then only x, so not even its first
        // line ends.
        if (tick % 6 == 0) endless.send(tick < 40 ? TOP_REQUEST.substr(tick / 6, 1) : "x");
        if (endless.isClosed()) endlessLasted = Clock::now() - start;
        std::this_thread::sleep_for(15ms);
    }

    // Comes first, as it also collects the reply that the next lines read.
    EXPECT_TRUE(slow.isClosed());
    EXPECT_THAT(slow.received(), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(slow.received(), testing::EndsWith("\r\n\r\nOK<<<<>>>>"));
    ASSERT_TRUE(endlessLasted) << "the endless request is still open";
    EXPECT_LT(*endlessLasted, 8s);
}

TEST_F(ServerTest, QueuesABurstOfConnectionsThatComesWhileItIsBusy) {
    constexpr int BURST = 100;
    // A stopped process accepts nothing, but the system still completes handshakes for as many
    // connections as the listening queue holds. With too short a queue, some of the hundred would
    // not be connected by the deadline that they all share.
    server->signal(SIGSTOP);
    std::vector<std::unique_ptr<RawConnection>> burst;
    for (int i = 0; i < BURST; ++i) burst.push_back(std::make_unique<RawConnection>(server->url()));
    const auto deadline = Clock::now() + 1500ms;
    const auto connected =
        std::ranges::count_if(burst, [&](const auto& connection) { return connection->isConnected(deadline); });
    // Resumed before any check, so the server runs again whatever the count was.
    server->signal(SIGCONT);

    EXPECT_EQ(connected, BURST);
    EXPECT_EQ(top(), "OK<<<<>>>>");
}

// A hangup comes when the terminal that started the server closes, or its session ends.
TEST_F(ServerTest, StoppedUnderWritesItRepliesToAllItStoresTurnsTheRestAwayAndEndsSoon) {
    constexpr int CLIENTS = 200;
    constexpr auto LOAD_TIME = 1s;
    // Draining the waiting writes one at a time took 5 to 9 s on a busy machine or a slow disk, and turning them away
    // one at a time still took seconds. Several of these tests at once on such a machine stop within about a second.
    constexpr auto STOP_PATIENCE = 3s;

    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const auto file = home.path() / fmt::format("stopped by {}.db", sigabbrev_np(signal));
        server.emplace(file);
        std::atomic<int> acknowledged = 0;
        std::atomic<int> refused = 0;
        std::atomic<int> otherwise = 0;
        std::atomic<bool> isStopped = false;
        std::optional<int> status;
        Clock::duration stopLasted{};
        {
            std::vector<std::jthread> clients;
            for (int i = 0; i < CLIENTS; ++i) {
                // The address is copied while the server runs. The other names are shared and
                // outlive the threads, which are joined at the end of the block.
                clients.emplace_back([&, url = server->url()] {
                    // Never tries a write again: one that goes unanswered may or may not have been stored.
                    httplib::Client client(url);
                    while (!isStopped) {
                        const auto reply =
                            client.Post("/db.php", Form{{"command", "stats_update"}, {"params", "cPC_A::1"}});
                        if (reply && reply->status == 200) ++acknowledged;
                        if (reply && reply->status == 503) ++refused;
                        if (reply && reply->status != 200 && reply->status != 503) ++otherwise;
                    }
                });
            }
            std::this_thread::sleep_for(LOAD_TIME);
            const auto start = Clock::now();
            status = server->stopWithin(signal, 20s);
            stopLasted = Clock::now() - start;
            // Set only after the wait for the server's end, so the clients keep writing all
            // through the stop.
            isStopped = true;
        }
        // The last connection to close takes the database's log and shared memory with it.
        for (const auto* left : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(file.string() + left)) << left;
        // Started again only after the look for leftover files, which a running server may make
        // anew.
        server.emplace(file);

        EXPECT_EQ(status, std::optional(0));
        EXPECT_LT(stopLasted, STOP_PATIENCE);
        EXPECT_GT(acknowledged, 0);
        EXPECT_GT(refused, 0) << "the writes that waited for the database when the stop came";
        EXPECT_EQ(otherwise, 0);
        // One row a day: the test may span midnight.
        constexpr std::string_view ROW_VALUE = "::cPC_A::";
        const auto sums = stats("cPC_A");
        std::int64_t stored = 0;
        for (auto at = sums.find(ROW_VALUE); at != std::string::npos; at = sums.find(ROW_VALUE, at + 1)) {
            // stoll stops reading at the "||" after the number: "::cPC_A::7||" adds 7.
            stored += std::stoll(sums.substr(at + ROW_VALUE.size()));
        }
        // Equal both ways: nothing acknowledged was lost, and nothing turned away or left
        // unanswered was stored.
        EXPECT_EQ(stored, acknowledged) << sums;
    }
}

// As nohup starts it, or a script's `&`.
TEST_F(ServerTest, AStopSignalThatItWasStartedWithIgnoredStaysIgnored) {
    // It looks for a stop signal ten times a second.
    constexpr auto WATCH_TIME = 300ms;
    server.emplace(database, std::initializer_list<int>{SIGHUP, SIGINT});
    for (const int signal : {SIGHUP, SIGINT}) server->signal(signal);
    std::this_thread::sleep_for(WATCH_TIME);

    EXPECT_EQ(post("1", 1), "INSERTED");
    // SIGTERM was not among the ignored signals, so it still ends the server, which shows that
    // ignoring the others has not made it deaf to all.
    EXPECT_EQ(server->stopWithin(SIGTERM, 2s), std::optional(0));
}

TEST_F(ServerTest, StoppedWhileAClientReadsALongReplySlowlyEndsWithinASecondOrSo) {
    // Some two megabytes of statistics, which take the reader below many seconds.
    constexpr int NAMES = 12'000, NAMES_A_REQUEST = 40;
    constexpr std::size_t READ_BYTES = 1024;
    constexpr auto READ_PAUSE = 10ms;
    constexpr auto READ_BEFORE_STOP = 500ms;
    // The replies under way have a second after the stop. More is a busy machine's; a grace counted afresh at each
    // write lets this reader hold the stop up until the exchange's time is out, 5 s after the reply began.
    constexpr auto STOP_PATIENCE = 2500ms;

    for (int first = 0; first < NAMES; first += NAMES_A_REQUEST) {
        std::vector<std::string> batch;
        for (int name = first; name < first + NAMES_A_REQUEST; ++name) {
            // The number, padded with A to 120 characters, keeps the names distinct and long. A
            // row of day, name, count and marks is 141 bytes, so 12,000 of them make about 1.7 MB.
            batch.push_back(fmt::format("cPC_{:A<120}::1", name));
        }
        ASSERT_EQ(count(fmt::format("{}", fmt::join(batch, ";;"))), "OK");
    }

    // At 1,024 bytes every 10 ms the reader takes about 100 kB a second, which means over 16 s for
    // the whole reply.
    RawConnection reader(server->url(), RawConnection::Link::Narrow);
    constexpr std::string_view BODY = "command=get_stats&from=2000-01-01&to=2999-12-31&stat_name=";
    reader.send(
        fmt::format("POST /db.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    BODY.size(), BODY));
    std::atomic<bool> isOpen = true;
    // From here on only this thread touches the reader. It ends when the server lets go or when
    // the test does, and is joined before the reader is destroyed.
    const std::jthread reading([&](const std::stop_token& stop) {
        while (!stop.stop_requested() && reader.receive(READ_BYTES)) std::this_thread::sleep_for(READ_PAUSE);
        isOpen = false;
    });
    std::this_thread::sleep_for(READ_BEFORE_STOP);
    // A reply already finished would leave the stop nothing to wait for, and the time measured
    // below would prove nothing.
    ASSERT_TRUE(isOpen) << "The reply was read whole before the stop";

    const auto start = Clock::now();
    EXPECT_EQ(server->stopWithin(SIGTERM, 20s), std::optional(0));
    EXPECT_LT(Clock::now() - start, STOP_PATIENCE);
}

/// How a run of the server ended by itself, and what it wrote to standard error.
struct Ending {
    // Empty when the server did not exit by itself, as when it ran out of time and was killed.
    std::optional<int> status;
    std::string errors;
};

/// Runs the server in `folder` until it ends, which it must within a few seconds. Even for root the ports below 1024
/// are then kept for the system's services, as they are for a user.
Ending runServer(const std::vector<std::string>& arguments, const fs::path& folder) {
    constexpr auto PATIENCE = 10s;
    std::array<int, 2> errors{};
    if (pipe(errors.data()) != 0) throw std::runtime_error("Cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start the server");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Root gets its capabilities anew at execv, within the bounding set, so dropping this one
        // from the set withholds the low ports. For an ordinary user the call fails, which changes
        // nothing, as such a user lacks the capability already.
        prctl(PR_CAPBSET_DROP, CAP_NET_BIND_SERVICE, 0, 0, 0);
        dup2(errors[1], STDERR_FILENO);
        std::vector<char*> words{const_cast<char*>(SERVER_PROGRAM)};
        for (const auto& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
        words.push_back(nullptr);
        if (chdir(folder.c_str()) == 0) execv(SERVER_PROGRAM, words.data());
        // Reached only when the folder could not be entered or the program not started. _exit
        // leaves alone the buffers and exit handlers copied from the test program.
        _exit(127);
    }
    // With this end still open here, read would never report the end of the child's output.
    close(errors[1]);
    Ending ending;
    const auto deadline = Clock::now() + PATIENCE;
    for (pollfd watched{.fd = errors[0], .events = POLLIN, .revents = 0}; Clock::now() < deadline;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left, 1))) <= 0) continue;
        std::array<char, 512> buffer{};
        const auto got = read(errors[0], buffer.data(), buffer.size());
        if (got <= 0) break;
        ending.errors.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(errors[0]);
    int status = 0;
    // WNOHANG gives 0 while the child still runs, and then it is killed. If it had ended, this
    // call has already collected it; the next one fails and leaves status as it is.
    if (waitpid(child, &status, WNOHANG) == 0) kill(child, SIGKILL);
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) ending.status = WEXITSTATUS(status);
    return ending;
}

// Nothing new is left in the working folder, nor at the file named, and a database already there stays as it was.
TEST(ServerProgram, ThatCannotListenLeavesNoDatabaseBehind) {
    test::TemporaryDataHome home;
    const test::ServerProcess other(home.path() / "other.db");
    const auto taken = other.url().substr(other.url().rfind(':') + 1);
    const auto working = home.path() / "working", kept = home.path() / "kept";
    fs::create_directories(working);
    fs::create_directories(kept);
    const auto existing = kept / "existing.db";
    // The temporary Database is gone at the end of the statement, so the contents and the time
    // below are taken after it has closed.
    Database(existing.string()).run("CREATE TABLE older (value INTEGER)");
    const auto before = test::contentsOf(existing);
    const auto changed = fs::last_write_time(existing);

    // Three ways of failing to listen: a port in use, a name under .invalid, which never resolves,
    // and port 1, which runServer withholds even from root.
    const std::pair<std::string, std::string> places[]{
        {"127.0.0.1", taken},
        {"no-such-host.invalid", "8642"},
        {"127.0.0.1", "1"},
    };
    const std::vector<std::string> databases[]{{}, {"--db", "new.db"}, {"--db", existing.string()}};
    for (const auto& [host, port] : places) {
        for (const auto& database : databases) {
            std::vector<std::string> arguments{"--host", host, "--port", port};
            arguments.insert(arguments.end(), database.begin(), database.end());
            const auto command = testing::PrintToString(arguments);
            const auto [status, errors] = runServer(arguments, working);
            EXPECT_EQ(status, 1) << command;
            EXPECT_EQ(errors, fmt::format("korvath-server: Cannot listen on {}:{}\n", host, port)) << command;
            EXPECT_TRUE(fs::is_empty(working)) << command;
            // The count of 1 also rules out files that a database keeps beside it, such as a log.
            EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1) << command;
            EXPECT_TRUE(test::contentsOf(existing) == before && fs::last_write_time(existing) == changed)
                << command << ": the database that was there has changed";
        }
    }
}

TEST(ServerProgram, NamesADatabaseThatItCannotOpen) {
    test::TemporaryDataHome home;
    const auto notADatabase = home.path() / "notes.db";
    constexpr std::string_view NOTES = "Scores of the spring tournament, to be typed in.\n";
    std::ofstream(notADatabase) << NOTES;

    const std::pair<fs::path, std::string> cases[]{
        {home.path() / "missing" / "server.db", "unable to open database file"},
        {home.path(), "unable to open database file"},
        {notADatabase, "file is not a database"},
    };
    for (const auto& [file, why] : cases) {
        // Port 0 lets the system choose a free port, so listening is not what fails.
        const auto [status, errors] = runServer({"--port", "0", "--db", file.string()}, home.path());
        EXPECT_EQ(status, 1) << file;
        EXPECT_EQ(errors, fmt::format("korvath-server: Cannot open the database {}: {}\n", file.string(), why));
    }
    EXPECT_EQ(test::contentsOf(notADatabase), NOTES);
    EXPECT_FALSE(fs::exists(home.path() / "missing"));
}

// As when its output goes through a pipe to a program that has ended: the line is lost, not the server.
TEST(ServerProgram, SaysHowToUseItAndEndsAsUsualWhenNobodyReadsWhatItSays) {
    constexpr int USAGE_ERROR = 2;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The pipe is made in the child, so closing its reading end leaves it without any reader.
        // Writing to it then raises SIGPIPE, which by default ends a process.
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) _exit(1);
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        execl(SERVER_PROGRAM, SERVER_PROGRAM, "--colour", "blue", nullptr);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), USAGE_ERROR);
}

TEST(Statistics, KeepsEventNamesOfTheGamesFormAndOnlySoManyOfThem) {
    Commands commands(":memory:");
    const auto ask = [&](const Fields::Form& form) {
        try {
            return commands.answer(Fields(form));
        } catch (const BadRequest&) {
            return std::string("400");
        }
    };
    const auto count = [&](const std::string& batch) { return ask({{"command", "stats_update"}, {"params", batch}}); };
    const auto sum = [&](const std::string& name) {
        const auto reply =
            ask({{"command", "get_stats"}, {"from", "2000-01-01"}, {"to", "2999-12-31"}, {"stat_name", name}});
        // A reply without rows is just six characters and is returned whole.
        return reply.size() > 16 ? reply.substr(16) : reply;  // Past "OK<<>>" and the day.
    };

    // 128 characters with the prefix; the refused names below include it with one more.
    const std::string longest = "cPC_" + std::string(124, 'A');
    for (const auto& name : {std::string("cPC_MISSION_STARTED_N3_humron_sutura"), std::string("cIOS_FB_INVITE_SENT_"),
                             std::string("cAND_STARS_COLLECTED_35_2"), std::string("[NEW_USER]: "),
                             std::string("cWEB_MISSION_COMPLETE_MORE_THAN_20_PERCENT_TIME_LEFT__N42"), longest}) {
        EXPECT_EQ(count(name + "::1"), "OK") << name;
    }
    for (const auto& name :
         {std::string("PC_A"), std::string("cPC_"), std::string("cXB_A"), std::string("cpc_A"), std::string("cPC_A B"),
          std::string("cPC_A-B"), std::string("cPC_A:B"), std::string("cPC_\xC3\x84"), std::string("[NEW_USER]:"),
          std::string("[NEW_USER]: A"), longest + "A"}) {
        // The good name comes first, so that a batch stored up to its first fault would show in
        // the sum below.
        EXPECT_EQ(count("cPC_KNOWN::1;;" + name + "::1"), "400") << name;
    }
    EXPECT_EQ(sum("cPC_KNOWN"), "OK<<>>");

    // Names that the game never sends fill the store up to its bound, with the six above and cPC_N0.
    constexpr std::int64_t BATCH = 1000;
    for (std::int64_t kept = 7; kept < Statistics::MAX_NAMES;) {
        std::string batch = "cPC_N0::1";
        // The end is fixed before kept grows. Each batch adds up to 1,000 new names and counts
        // cPC_N0 once more. A bound of 3,000, say, would take three batches, with kept at 1,007,
        // 2,007 and 3,000 after them.
        for (const auto end = std::min(kept + BATCH, Statistics::MAX_NAMES); kept < end; ++kept) {
            batch += fmt::format(";;cPC_N{}::1", kept);
        }
        ASSERT_EQ(count(batch), "OK");
    }
    EXPECT_EQ(count("cPC_N0::1;;cPC_ONE_TOO_MANY::1"), "400");
    EXPECT_EQ(sum("cPC_ONE_TOO_MANY"), "OK<<>>");
    // One for each batch, which is this quotient when the bound is a multiple of BATCH. The
    // refused batch just before has added nothing.
    EXPECT_EQ(sum("cPC_N0"), fmt::format("::cPC_N0::{}||", Statistics::MAX_NAMES / BATCH));
    EXPECT_EQ(count("[NEW_USER]: ::1;;cPC_N0::1"), "OK");
    EXPECT_EQ(sum("cPC_N0"), fmt::format("::cPC_N0::{}||", Statistics::MAX_NAMES / BATCH + 1));
}

TEST(Leaderboards, PlacesAgreeWithCountingTheBetterScores) {
    Database database(":memory:");
    Leaderboards boards(database);
    std::mt19937_64 random;
    std::vector<std::int64_t> best(300, 0);

    // Scores of every magnitude, with ties and improvements among them.
    for (std::size_t i = 0; i < 3 * best.size(); ++i) {
        const auto player = i % best.size();
        // Shifting by 1 to 63 bits keeps the number within a signed 64-bit one and never negative.
        // Player 0 draws from the whole of that range, while player 62 gets 0 or 1, so ties come
        // up.
        const auto score = static_cast<std::int64_t>(random() >> (player % 63 + 1));
        boards.post(Leaderboards::GLOBAL_LIST, {std::to_string(player), "A", "", score});
        best[player] = std::max(best[player], score);
    }

    for (std::size_t player = 0; player < best.size(); ++player) {
        // Only strictly better scores count, so equal ones share a place: 9, 7, 7, 3 give places
        // 1, 2, 2, 4.
        const auto better = std::ranges::count_if(best, [&](auto score) { return score > best[player]; });
        EXPECT_EQ(boards.place(std::to_string(player)), better + 1);
    }
}

}  // namespace
}  // namespace korvath::server
