/*
 * Drives the web client against a real socket. A test that sends something starts a
 * LoopbackServer, sets its answer, points a WebApiClient at the server's address and steps the
 * returned WebTask to its end with RunToEnd. The callbacks write into locals of the test, so these
 * are checked after the task has ended, while the server's record shows the bytes that arrived.
 * The server thread and the test thread share the answer and the record under one mutex, and an
 * answer has to be set before the request that should get it.
 */
#include "web/WebApiClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Brindlemoor::Simulation::ServerCommunication {
namespace {

using namespace Models;

// A one-thread HTTP server on 127.0.0.1 that answers every request with the answer it is given and
// keeps what it was sent.
class LoopbackServer {
public:
    // Listening begins before the constructor returns, so a client may connect at once: the
    // backlog holds the connection until the thread reaches accept.
    LoopbackServer() {
        Listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so tests running side by side do not collide;
        // getsockname reads the choice back below.
        address.sin_port = 0;
        if (::bind(Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(Listener, 8) != 0) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        socklen_t length = sizeof address;
        ::getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
        // Started in the body, not in an initializer: Guard, Status and Received are declared
        // after Thread and must exist before Serve uses them.
        Thread = std::thread([this] { Serve(); });
    }
    // Shutting the listener down wakes a blocked accept with an error, which ends Serve. The join
    // has to finish before the members go, since the thread uses them through this, and destroying
    // a joinable std::thread ends the program.
    ~LoopbackServer() {
        Stopping = true;
        ::shutdown(Listener, SHUT_RDWR);
        ::close(Listener);
        Thread.join();
    }
    // The thread holds this and the destructor closes the descriptor, so there can be one owner at
    // one address.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Has no final slash, so the tests also cover the one the client adds: "players/me" must
    // arrive as /api/players/me.
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port) + "/api"; }
    // Replaces all three parts of the answer, which then serves each request until the next call.
    // A header in extraHeaders must bring its own "\r\n", because the text is placed right before
    // the blank line.
    void Answer(std::string status, std::string body, std::string extraHeaders = {}) {
        const std::lock_guard lock(Guard);
        Status = std::move(status);
        Body = std::move(body);
        Extra = std::move(extraHeaders);
    }
    // Returns a copy made under the lock, in order of arrival, so the caller can index it while
    // the server thread appends.
    [[nodiscard]] std::vector<std::string> Requests() {
        const std::lock_guard lock(Guard);
        return Received;
    }

private:
    // Takes one connection at a time and one request on each, which is why the answer says
    // "Connection: close".
    void Serve() {
        while (!Stopping) {
            const int client = ::accept(Listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[4096];
            // The full size of the request, header and body; npos stands for a header whose end
            // has not been seen yet.
            std::size_t wanted = std::string::npos;
            while (wanted == std::string::npos || request.size() < wanted) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                // Zero means the peer closed and a negative value an error; whatever arrived until
                // then is still recorded and answered.
                if (got <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(got));
                // Searched in the whole text after each read, because the blank line may be split
                // between two reads.
                const auto end = request.find("\r\n\r\n");
                if (end != std::string::npos && wanted == std::string::npos) {
                    // A request without the header, such as a GET, counts as having no body and
                    // ends at its blank line.
                    std::size_t length = 0;
                    const auto at = request.find("Content-Length: ");
                    // The position test keeps the same words inside a body from being taken for
                    // the header.
                    if (at != std::string::npos && at < end) {
                        // 16 is the length of "Content-Length: "; stoul stops at the first
                        // character that is not a digit, here the line's "\r".
                        length = std::stoul(request.substr(at + 16));
                    }
                    // The 4 is the blank line's "\r\n\r\n": with its start at offset 100 and a
                    // length of 20, reading goes on to 124 bytes.
                    wanted = end + 4 + length;
                }
            }
            std::string answer;
            {
                const std::lock_guard lock(Guard);
                // Recorded before the answer goes out, so a client that has its answer can already
                // find its request in Requests().
                Received.push_back(request);
                answer = "HTTP/1.1 " + Status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                         std::to_string(Body.size()) + "\r\nConnection: close\r\n" + Extra + "\r\n" + Body;
            }
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int Listener = -1;
    int Port = 0;
    // Written by the destroying thread and read by Serve without the mutex, hence atomic.
    std::atomic<bool> Stopping = false;
    std::thread Thread;
    // Guards the answer's three parts and Received.
    std::mutex Guard;
    std::string Status = "200 OK";
    std::string Body = "{}";
    std::string Extra;
    std::vector<std::string> Received;
};

// Steps the task as the frame loop would, for at most five seconds.
void RunToEnd(WebTask& task) {
    // The steady clock does not jump when the system time is set, so the limit holds. ASSERT_LT
    // returns from this function alone; the calling test goes on to its own checks.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.Step()) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "the request did not end";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool Has(const std::string& request, const std::string& text) {
    return request.find(text) != std::string::npos;
}

TEST(WebApiClient, TheAddressGetsOneFinalSlashAndMustBeHttpOrHttps) {
    EXPECT_EQ(WebApiClient("https://example.invalid/api").BaseApiUrl, "https://example.invalid/api/");
    EXPECT_EQ(WebApiClient("http://example.invalid/api/").BaseApiUrl, "http://example.invalid/api/");
    // An empty address, two other schemes, a missing scheme and a line break: the constructor
    // itself has to throw.
    for (const char* bad : {"", "ftp://example.invalid/", "file:///etc/passwd", "example.invalid/api",
                            "http://example.invalid/\r\nX: y"}) {
        EXPECT_THROW(WebApiClient{bad}, std::invalid_argument) << bad;
    }
}

TEST(WebApiClient, GetSendsTheJsonHeadersAndTheTokenOnlyWhenAsked) {
    LoopbackServer server;
    server.Answer(
        "200 OK",
        R"({"Name":"Nib","Banned":true,"PlayerLeaderboards":[{"LeaderboardTypeId":2,"Number":7,"Zeroes":3}]})");
    WebApiClient client(server.Url(), "secret-token");
    Player received;
    std::string failure;
    WebTask task = client.Get<Player>(
        "players/me", true, [&](Player player) { received = std::move(player); },
        [&](const std::string& text) { failure = text; });
    RunToEnd(task);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(received.Name, "Nib");
    EXPECT_TRUE(received.Banned);
    ASSERT_EQ(received.PlayerLeaderboards.size(), 1U);
    EXPECT_EQ(received.PlayerLeaderboards[0].Number, 7);
    const std::string request = server.Requests().at(0);
    EXPECT_TRUE(Has(request, "GET /api/players/me HTTP/1.1\r\n"));
    EXPECT_TRUE(Has(request, "Accept: application/json\r\n"));
    EXPECT_TRUE(Has(request, "Content-Type: application/json\r\n"));
    EXPECT_TRUE(Has(request, "Authorization: Bearer secret-token\r\n"));

    // The two ways to go without the header: a token that is not asked for, then one that is asked
    // for but not set. They are requests 1 and 2 below.
    WebTask anonymous = client.Get<Player>("players/me", false, [](Player) {});
    RunToEnd(anonymous);
    WebApiClient noToken(server.Url());
    WebTask empty = noToken.Get<Player>("players/me", true, [](Player) {});
    RunToEnd(empty);
    EXPECT_FALSE(Has(server.Requests().at(1), "Authorization"));
    EXPECT_FALSE(Has(server.Requests().at(2), "Authorization"));
}

TEST(WebApiClient, PostPutAndDeleteSendTheirBodies) {
    LoopbackServer server;
    server.Answer("200 OK", R"({"GameState":"g","AppState":"a","Name":"n"})");
    WebApiClient client(server.Url(), "t");
    const PlayerState state{.GameState = "saved world", .AppState = "settings", .Name = "Nib"};
    int successes = 0;
    WebTask post = client.Post<PlayerState>("states", state, true, [&](PlayerState answer) {
        EXPECT_EQ(answer.GameState, "g");
        ++successes;
    });
    RunToEnd(post);
    WebTask put = client.Put<PlayerState>("states/1", state, true, [&](PlayerState) { ++successes; });
    RunToEnd(put);
    // The success callback of Delete takes no value, although the server answers with a body here
    // too.
    WebTask remove = client.Delete("states/1", true, [&] { ++successes; });
    RunToEnd(remove);
    EXPECT_EQ(successes, 3);
    const auto requests = server.Requests();
    // The fields stand in this fixed order because the body is compared as text.
    const std::string body = R"({"GameState":"saved world","AppState":"settings","Name":"Nib"})";
    EXPECT_TRUE(Has(requests.at(0), "POST /api/states HTTP/1.1\r\n"));
    EXPECT_TRUE(Has(requests.at(0), "Content-Length: " + std::to_string(body.size()) + "\r\n"));
    EXPECT_TRUE(Has(requests.at(0), "\r\n\r\n" + body));
    EXPECT_FALSE(Has(requests.at(0), "chunked"));
    EXPECT_TRUE(Has(requests.at(1), "PUT /api/states/1 HTTP/1.1\r\n"));
    EXPECT_TRUE(Has(requests.at(2), "DELETE /api/states/1 HTTP/1.1\r\n"));
}

TEST(WebApiClient, AuthenticationEscapesTheFormAndKeepsTheToken) {
    LoopbackServer server;
    server.Answer("200 OK", R"({"access_token":"fresh","expires_in":3600})");
    WebApiClient client(server.Url());
    const AccountModel account{.Username = "nib & co", .Password = "p=w d", .ConfirmPassword = ""};
    bool succeeded = false;
    WebTask task = client.Authenticate(&account, [&] { succeeded = true; });
    RunToEnd(task);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(client.AuthenticationToken, "fresh");
    const std::string request = server.Requests().at(0);
    EXPECT_TRUE(Has(request, "POST /api/token HTTP/1.1\r\n"));
    EXPECT_TRUE(Has(request, "Content-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_FALSE(Has(request, "Accept"));
    EXPECT_FALSE(Has(request, "Authorization"));
    // The "&" and "=" inside the values must be escaped, or they would read as separators of the
    // form; a space becomes %20, not "+".
    EXPECT_TRUE(Has(request, "\r\n\r\ngrant_type=password&username=nib%20%26%20co&password=p%3Dw%20d"));

    WebTask later = client.Get<Player>("players/me", true, [](Player) {});
    RunToEnd(later);
    EXPECT_TRUE(Has(server.Requests().at(1), "Authorization: Bearer fresh\r\n"));

    // Without a success callback the token is not taken; without an account nothing is sent.
    WebApiClient quiet(server.Url());
    WebTask unheard = quiet.Authenticate(&account, {});
    RunToEnd(unheard);
    EXPECT_EQ(quiet.AuthenticationToken, "");
    WebTask nothing = quiet.Authenticate(nullptr, [] {});
    EXPECT_TRUE(nothing.Step());
    // The token, the player and the unheard token request make three; the null account adds none,
    // and its task is over at the first step.
    EXPECT_EQ(server.Requests().size(), 3U);
}

TEST(WebApiClient, EveryUnusableAnswerEndsInFailure) {
    LoopbackServer server;
    struct Case {
        const char* Status;
        const char* Body;
        const char* Headers;
    };
    // Two error statuses, text that is not JSON, a missing token, a token of the wrong type and a
    // redirect.
    for (const Case& answer : {Case{"500 Internal Server Error", "{}", ""}, Case{"404 Not Found", "", ""},
                               Case{"200 OK", "not json", ""}, Case{"200 OK", R"({"expires_in":5})", ""},
                               Case{"200 OK", R"({"access_token":7})", ""},
                               Case{"302 Found", "", "Location: http://127.0.0.1:1/elsewhere\r\n"}}) {
        server.Answer(answer.Status, answer.Body, answer.Headers);
        // Starts with a token, so that a failure which cleared or replaced it would show.
        WebApiClient client(server.Url(), "kept");
        const AccountModel account{.Username = "nib", .Password = "pw", .ConfirmPassword = ""};
        std::string failure;
        bool succeeded = false;
        WebTask task = client.Authenticate(
            &account, [&] { succeeded = true; }, [&](const std::string& text) { failure = text; });
        RunToEnd(task);
        EXPECT_FALSE(succeeded) << answer.Status << " " << answer.Body;
        EXPECT_NE(failure, "") << answer.Status << " " << answer.Body;
        EXPECT_EQ(client.AuthenticationToken, "kept");
    }
    // The redirect was not followed.
    EXPECT_EQ(server.Requests().size(), 6U);

    // Nothing listens on this port.
    WebApiClient unreachable("http://127.0.0.1:1/");
    std::string failure;
    WebTask task = unreachable.Get<Player>(
        "x", false, [](Player) {}, [&](const std::string& text) { failure = text; });
    RunToEnd(task);
    EXPECT_NE(failure, "");
}

TEST(WebApiClient, ADeeplyNestedAnswerIsRefusedAsAFailure) {
    // The brackets balance, so the text is refused for its depth and not for a missing end; the
    // check for "nested" below confirms the reason.
    const std::string hostile = std::string(100'000, '[') + std::string(100'000, ']');
    Player player;
    try {
        FromJsonText(hostile, player);
        ADD_FAILURE() << "a hostile answer was read";
    } catch (const std::invalid_argument& refused) {
        EXPECT_NE(std::string(refused.what()).find("nested"), std::string::npos) << refused.what();
    }
    // The outer object is an ordinary record here: the depth limit must also hold inside a field,
    // and 100 levels are already too many.
    const std::string deepField = R"({"Name":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_THROW(FromJsonText(deepField, player), std::invalid_argument);

    LoopbackServer server;
    server.Answer("200 OK", hostile);
    WebApiClient client(server.Url());
    std::string failure;
    bool succeeded = false;
    WebTask task = client.Get<Player>(
        "player", false, [&](Player) { succeeded = true; }, [&](const std::string& text) { failure = text; });
    RunToEnd(task);
    EXPECT_FALSE(succeeded);
    EXPECT_NE(failure, "");

    // Records as deep as the service's own still read.
    Leaderboard board;
    FromJsonText(R"({"Name":"week","Entries":[{"PlayerName":"nib","Score":"12","Position":1}]})", board);
    ASSERT_EQ(board.Entries.size(), 1U);
    EXPECT_EQ(board.Entries[0].PlayerName, "nib");
}

TEST(WebApiClient, ALineBreakInAHeaderOrAddressIsRefusedUnsent) {
    LoopbackServer server;
    WebApiClient client(server.Url(), "token\r\nX-Injected: yes");
    std::string failure;
    // The refusal comes through the failure callback, not as an exception from Get.
    WebTask task = client.Get<Player>(
        "players", true, [](Player) {}, [&](const std::string& text) { failure = text; });
    RunToEnd(task);
    EXPECT_NE(failure, "");
    // The refusal does not repeat the token.
    EXPECT_EQ(failure.find("token"), std::string::npos);
    WebApiClient plain(server.Url());
    std::string addressFailure;
    // A line feed alone, without "\r", is enough for a refusal.
    WebTask badAddress = plain.Get<Player>(
        "players\nHost: x", false, [](Player) {}, [&](const std::string& text) { addressFailure = text; });
    RunToEnd(badAddress);
    EXPECT_NE(addressFailure, "");
    // Both clients point at this server, so an empty record covers the header and the address.
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace Brindlemoor::Simulation::ServerCommunication
