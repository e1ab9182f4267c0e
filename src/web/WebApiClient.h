#pragma once
// A small client for a JSON-over-HTTP service with bearer tokens. Nothing in the game uses it yet. Each
// request is a task that the caller steps once a frame on the main thread; the outcome arrives through
// the callbacks. Certificates are verified, only http and https are spoken, redirects are not followed
// (so no credentials go elsewhere), and no header value may hold a line break.

#include "web/WebModels.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation::ServerCommunication {

using FailureCallback = std::function<void(const std::string&)>;

// One request under way. Step until it reports that it is done.
class WebTask {
public:
    struct Request;
    using Finish = std::function<void(long status, const std::string& body, const std::string& error)>;

    WebTask() = default;
    WebTask(std::unique_ptr<Request> request, Finish finish);
    ~WebTask();
    WebTask(WebTask&&) noexcept;
    WebTask& operator=(WebTask&&) noexcept;
    WebTask(const WebTask&) = delete;
    WebTask& operator=(const WebTask&) = delete;

    // Advances the request without blocking; true once it has ended and its callback has run.
    bool Step();
    [[nodiscard]] bool IsDone() const { return Done; }

private:
    std::unique_ptr<Request> Pending;
    Finish OnFinish;
    bool Done = true;
};

class WebApiClient {
public:
    // The address must be an http or https address; a final "/" is added when it has none.
    explicit WebApiClient(std::string baseApiUrl, std::string token = {});

    std::string BaseApiUrl;
    std::string AuthenticationToken;

    template <class T>
    WebTask Get(const std::string& serviceAddress, bool isAuthenticated, std::function<void(T)> onSuccess,
                FailureCallback onFailure = {}) {
        return Send("GET", serviceAddress, {}, isAuthenticated, Parsing<T>(std::move(onSuccess)),
                    std::move(onFailure));
    }
    template <class T>
    WebTask Post(const std::string& serviceAddress, const T& item, bool isAuthenticated,
                 std::function<void(T)> onSuccess, FailureCallback onFailure = {}) {
        return Send("POST", serviceAddress, Models::ToJsonText(item), isAuthenticated,
                    Parsing<T>(std::move(onSuccess)), std::move(onFailure));
    }
    template <class T>
    WebTask Put(const std::string& serviceAddress, const T& item, bool isAuthenticated,
                std::function<void(T)> onSuccess, FailureCallback onFailure = {}) {
        return Send("PUT", serviceAddress, Models::ToJsonText(item), isAuthenticated,
                    Parsing<T>(std::move(onSuccess)), std::move(onFailure));
    }
    WebTask Delete(const std::string& serviceAddress, bool isAuthenticated, std::function<void()> onSuccess,
                   FailureCallback onFailure = {});
    // The password grant: on success the token received becomes AuthenticationToken. Without an account
    // nothing is sent.
    WebTask Authenticate(const Models::AccountModel* account, std::function<void()> onSuccess,
                         FailureCallback onFailure = {});

    // The headers of a JSON request, with the bearer token when asked for and held.
    [[nodiscard]] std::vector<std::string> SetHeaders(bool isAuthenticated) const;

    // An answer of the service that does not fit what was asked for; it ends the request in failure.
    class UnfitAnswer : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

private:
    // Turns the body of a success into the caller's record; a body that does not parse is a failure.
    using BodyHandler = std::function<void(const std::string& body)>;

    template <class T> static BodyHandler Parsing(std::function<void(T)> onSuccess) {
        if (!onSuccess) {
            return {};
        }
        return [onSuccess = std::move(onSuccess)](const std::string& body) {
            T record{};
            try {
                Models::FromJsonText(body, record);
            } catch (const std::invalid_argument& unfit) {
                throw UnfitAnswer(unfit.what());
            }
            onSuccess(std::move(record));
        };
    }

    WebTask Send(const char* method, const std::string& serviceAddress, std::string body,
                 bool isAuthenticated, BodyHandler onBody, FailureCallback onFailure);
    WebTask Start(const char* method, const std::string& url, std::string body,
                  std::vector<std::string> headers, BodyHandler onBody, FailureCallback onFailure);
};

} // namespace Brindlemoor::Simulation::ServerCommunication
