#include "web/WebApiClient.h"

#include <curl/curl.h>

#include <array>
#include <stdexcept>

namespace Brindlemoor::Simulation::ServerCommunication {
namespace {

void InitializeCurlOnce() {
    static const bool ready = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("The HTTP library could not be started.");
        }
        return true;
    }();
    (void)ready;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::string_view(text).substr(0, prefix.size()) == prefix;
}

// A value that would end a header line, or smuggle a request, is refused.
bool HasControlCharacters(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

std::string Escape(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size()));
    if (escaped == nullptr) {
        throw std::runtime_error("A form value could not be escaped.");
    }
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

} // namespace

struct WebTask::Request {
    CURLM* Multi = nullptr;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::string Body;
    std::string Response;
    std::array<char, CURL_ERROR_SIZE> ErrorText{};
    // Set when the request was refused before anything was sent.
    std::string Refusal;
    bool Started = false;

    Request() = default;
    ~Request() {
        if (Multi != nullptr && Easy != nullptr && Started) {
            curl_multi_remove_handle(Multi, Easy);
        }
        if (Easy != nullptr) {
            curl_easy_cleanup(Easy);
        }
        if (Multi != nullptr) {
            curl_multi_cleanup(Multi);
        }
        curl_slist_free_all(Headers);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
};

WebTask::WebTask(std::unique_ptr<Request> request, Finish finish)
    : Pending(std::move(request)), OnFinish(std::move(finish)), Done(false) {}
WebTask::~WebTask() = default;
WebTask::WebTask(WebTask&&) noexcept = default;
WebTask& WebTask::operator=(WebTask&&) noexcept = default;

bool WebTask::Step() {
    if (Done) {
        return true;
    }
    Request& request = *Pending;
    long status = 0;
    std::string error;
    if (!request.Refusal.empty()) {
        error = request.Refusal;
    } else {
        if (!request.Started) {
            if (curl_multi_add_handle(request.Multi, request.Easy) != CURLM_OK) {
                error = "The request could not be started.";
            }
            request.Started = true;
        }
        if (error.empty()) {
            int running = 0;
            if (curl_multi_perform(request.Multi, &running) != CURLM_OK) {
                error = "The request failed.";
            } else {
                int left = 0;
                const CURLMsg* message = curl_multi_info_read(request.Multi, &left);
                if (message == nullptr || message->msg != CURLMSG_DONE) {
                    return false;
                }
                if (message->data.result != CURLE_OK) {
                    error = request.ErrorText[0] != '\0' ? std::string(request.ErrorText.data())
                                                         : curl_easy_strerror(message->data.result);
                } else {
                    curl_easy_getinfo(request.Easy, CURLINFO_RESPONSE_CODE, &status);
                }
            }
        }
    }
    const std::string body = std::move(request.Response);
    // The request is released before the callbacks run, whatever they do.
    Pending.reset();
    Done = true;
    const Finish finish = std::move(OnFinish);
    finish(status, body, error);
    return true;
}

WebApiClient::WebApiClient(std::string baseApiUrl, std::string token)
    : BaseApiUrl(std::move(baseApiUrl)), AuthenticationToken(std::move(token)) {
    if (BaseApiUrl.empty()) {
        throw std::invalid_argument("The service address must not be empty.");
    }
    if (!StartsWith(BaseApiUrl, "http://") && !StartsWith(BaseApiUrl, "https://")) {
        throw std::invalid_argument("The service address must be an http or https address.");
    }
    if (HasControlCharacters(BaseApiUrl)) {
        throw std::invalid_argument("The service address holds control characters.");
    }
    if (BaseApiUrl.back() != '/') {
        BaseApiUrl += '/';
    }
}

std::vector<std::string> WebApiClient::SetHeaders(bool isAuthenticated) const {
    std::vector<std::string> headers{"Accept: application/json", "Content-Type: application/json"};
    if (isAuthenticated && !AuthenticationToken.empty()) {
        headers.push_back("Authorization: Bearer " + AuthenticationToken);
    }
    return headers;
}

WebTask WebApiClient::Send(const char* method, const std::string& serviceAddress, std::string body,
                           bool isAuthenticated, BodyHandler onBody, FailureCallback onFailure) {
    return Start(method, BaseApiUrl + serviceAddress, std::move(body), SetHeaders(isAuthenticated),
                 std::move(onBody), std::move(onFailure));
}

WebTask WebApiClient::Delete(const std::string& serviceAddress, bool isAuthenticated,
                             std::function<void()> onSuccess, FailureCallback onFailure) {
    BodyHandler onBody;
    if (onSuccess) {
        onBody = [onSuccess = std::move(onSuccess)](const std::string& /*body*/) { onSuccess(); };
    }
    return Send("DELETE", serviceAddress, {}, isAuthenticated, std::move(onBody), std::move(onFailure));
}

WebTask WebApiClient::Authenticate(const Models::AccountModel* account, std::function<void()> onSuccess,
                                   FailureCallback onFailure) {
    if (account == nullptr) {
        return {};
    }
    InitializeCurlOnce();
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        throw std::runtime_error("The HTTP library could not make a request.");
    }
    std::string form;
    try {
        form = "grant_type=password&username=" + Escape(easy, account->Username) +
               "&password=" + Escape(easy, account->Password);
    } catch (...) {
        curl_easy_cleanup(easy);
        throw;
    }
    curl_easy_cleanup(easy);
    BodyHandler onBody;
    if (onSuccess) {
        // The client must outlive the task, as with every request it starts.
        onBody = [this, onSuccess = std::move(onSuccess)](const std::string& body) {
            Models::AuthenticationResult result;
            try {
                Models::FromJsonText(body, result);
            } catch (const std::invalid_argument& unfit) {
                throw UnfitAnswer(unfit.what());
            }
            if (result.access_token.empty()) {
                throw UnfitAnswer("The answer holds no token.");
            }
            AuthenticationToken = result.access_token;
            onSuccess();
        };
    }
    // "Accept:" with no value keeps the library from sending its own.
    return Start("POST", BaseApiUrl + "token", std::move(form),
                 {"Content-Type: application/x-www-form-urlencoded", "Accept:"}, std::move(onBody),
                 std::move(onFailure));
}

WebTask WebApiClient::Start(const char* method, const std::string& url, std::string body,
                            std::vector<std::string> headers, BodyHandler onBody, FailureCallback onFailure) {
    InitializeCurlOnce();
    auto request = std::make_unique<WebTask::Request>();
    request->Body = std::move(body);
    bool refused = HasControlCharacters(url);
    for (const auto& header : headers) {
        refused = refused || HasControlCharacters(header);
    }
    if (refused) {
        // Neither the address nor the header values are repeated: they may hold the token.
        request->Refusal =
            "The request was refused: a header or the address holds a line break or control character.";
    } else {
        request->Multi = curl_multi_init();
        request->Easy = curl_easy_init();
        if (request->Multi == nullptr || request->Easy == nullptr) {
            throw std::runtime_error("The HTTP library could not make a request.");
        }
        for (const auto& header : headers) {
            curl_slist* grown = curl_slist_append(request->Headers, header.c_str());
            if (grown == nullptr) {
                throw std::runtime_error("The request headers could not be made.");
            }
            request->Headers = grown;
        }
        CURL* easy = request->Easy;
        const std::string_view verb = method;
        bool set = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->Headers) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->ErrorText.data()) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->Response) == CURLE_OK;
        if (verb == "GET") {
            set = set && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        } else if (verb == "DELETE") {
            set = set && curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE") == CURLE_OK;
        } else {
            // The whole body with its length: never chunked.
            set = set && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->Body.data()) == CURLE_OK;
            set = set && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                          static_cast<curl_off_t>(request->Body.size())) == CURLE_OK;
            if (verb == "PUT") {
                set = set && curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT") == CURLE_OK;
            }
        }
        if (!set) {
            throw std::runtime_error("The request could not be set up.");
        }
    }
    auto finish = [onBody = std::move(onBody), onFailure = std::move(onFailure)](
                      long status, const std::string& answer, const std::string& error) {
        std::string failure = error;
        if (failure.empty() && (status < 200 || status >= 300)) {
            failure = status >= 300 && status < 400
                          ? "The service answered with a redirect, which is not followed (HTTP " +
                                std::to_string(status) + ")."
                          : "The service answered with HTTP " + std::to_string(status) + ".";
        }
        if (failure.empty() && onBody) {
            try {
                onBody(answer);
                return;
            } catch (const UnfitAnswer& unfit) {
                failure = unfit.what();
            }
        }
        if (!failure.empty() && onFailure) {
            onFailure(failure);
        }
    };
    return {std::move(request), std::move(finish)};
}

} // namespace Brindlemoor::Simulation::ServerCommunication
