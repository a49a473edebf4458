#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "server/Leaderboards.h"
#include "support/ServerProcess.h"
#include "support/TemporaryDataHome.h"

namespace korvath::server {
namespace {

using Form = httplib::Params;

class ServerTest : public testing::Test {
protected:
    /// The body of a good reply, or the status of any other.
    std::string ask(const Form& form) {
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

    EXPECT_EQ(top(), "OK<<<<>>>>77::Ann||https://pics.example/a.png::5000000000;;12::Local User||::300;;");
    EXPECT_EQ(top("3"), "OK<<<<>>>>12::Local User||::90;;77::Ann||https://pics.example/a.png::12;;");
    EXPECT_EQ(top("4"), "OK<<<<>>>>");
    EXPECT_EQ(place("77"), "OK<<>>1");
    EXPECT_EQ(place("12"), "OK<<>>2");
    EXPECT_EQ(place("stranger"), "OK<<>>");
}

TEST_F(ServerTest, NoNameOrPictureCanForgeARow) {
    post("1", 5, "", "x::9;;2::y||z<<<<>>>>'); DROP TABLE players--:||http://a/;;3::b||c");
    post("2", 4, "", "Eve|||http://a/:");
    post("3", 3, "", fmt::format("{:a<63}Яb||file:///etc/passwd", ""));

    EXPECT_THAT(top(), testing::MatchesRegex(R"(OK<<<<>>>>1::[^:;|<>]+\|\|::5;;2::Eve \|\|::4;;3::a{63}\|\|::3;;)"));
}

TEST_F(ServerTest, SumsStatisticsByDay) {
    EXPECT_EQ(count("cPC_A::1;;[NEW_USER]: ::1;;cPC_A::4"), "OK");
    count("cPC_A::2");

    EXPECT_THAT(stats(), testing::MatchesRegex(R"(OK<<>>[-0-9]{10}::\[NEW_USER\]: ::1\|\|[-0-9]{10}::cPC_A::7\|\|)"));
    const auto onlyA = stats("cPC_A");
    const auto today = onlyA.substr(6, 10);
    EXPECT_EQ(stats("cPC_A", today, today), "OK<<>>" + today + "::cPC_A::7||");
    EXPECT_EQ(stats("", "2000-01-01", "2000-02-01"), "OK<<>>");
}

TEST_F(ServerTest, RefusesMalformedRequestsAndChangesNothing) {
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
    server.emplace(database);

    EXPECT_EQ(place("0"), fmt::format("OK<<>>{}", CLIENTS * POSTS));
    EXPECT_EQ(std::ranges::count(top(), ';'), 2 * 10);
    EXPECT_EQ(server->stop(SIGTERM), 0);
}

TEST(Leaderboards, PlacesAgreeWithCountingTheBetterScores) {
    Database database(":memory:");
    Leaderboards boards(database);
    std::mt19937_64 random;
    std::vector<std::int64_t> best(300, 0);

    // Scores of every magnitude, with ties and improvements among them.
    for (std::size_t i = 0; i < 3 * best.size(); ++i) {
        const auto player = i % best.size();
        const auto score = static_cast<std::int64_t>(random() >> (player % 63 + 1));
        boards.post(Leaderboards::GLOBAL_LIST, {std::to_string(player), "A", "", score});
        best[player] = std::max(best[player], score);
    }

    for (std::size_t player = 0; player < best.size(); ++player) {
        const auto better = std::ranges::count_if(best, [&](auto score) { return score > best[player]; });
        EXPECT_EQ(boards.place(std::to_string(player)), better + 1);
    }
}

}  // namespace
}  // namespace korvath::server
