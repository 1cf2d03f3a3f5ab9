// A local identity service over HTTPS, for tests, the demo and integrators.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvex::sandbox {

/// The uids of the accounts that every sandbox starts with.
namespace uids {
inline constexpr char plain[] = "1001";
inline constexpr char sharedPhoneFirst[] = "1002";
inline constexpr char sharedPhoneSecond[] = "1003";
inline constexpr char withoutEmail[] = "1004";
inline constexpr char needsMigration[] = "1005";
inline constexpr char withProviders[] = "1006";
} // namespace uids

enum class Provider { Apple, Sber, Vk, Esia };

/// The two people whom each provider knows. At start one is bound to `uids::withProviders` and the other to nobody.
enum class Identity { Bound, Unbound };

/// A snapshot of an account. An empty text means that the account has no such item.
struct Account {
    std::string uid;
    std::string phone; ///< As in "+79001234567".
    std::string email;
    std::string password;
    std::string displayName;
    std::string note; ///< What the account is there to show.
    std::string language = "ru";
    bool needsMigration = false;
    std::map<Provider, Identity> providers;
};

/// What a client proves itself with. The keys are 32 raw bytes each; production and development keys are both accepted.
struct Credentials {
    std::string clientId;
    std::string clientSecret; ///< Printable. A client that uses it signs with a key of version two.
    std::string versionOneProdKey;
    std::string versionOneDevKey;
    std::string versionTwoProdKey;
    std::string versionTwoDevKey;
};

/// Where the sandbox's web pages and images are. Each host includes the port.
struct Addresses {
    std::string site;
    std::string support;
    std::string terms;
    std::string store;
    std::string accountDeletion; ///< Works only after web authorization.
    std::string bannerImage;
    std::string esiaAuthorize;
    std::string sberHost;
    std::string drumveldHost;
    std::string drumveldRedirectPrefix; ///< The finish page's host is this, the client id, a dot and `drumveldHost`.
    std::string drumveldClientId;
};

/// How the processes behave. A change applies to what is started or sent after it.
struct Rules {
    bool asksConsent = false;     ///< Login and migration name scopes, so the person has to agree.
    bool suggestsContacts = true; ///< Migration offers the known phone and e-mail; otherwise they must be typed.
    int attempts = 3;             ///< For each code and password.
    std::chrono::seconds resendDelay{30};
    std::chrono::seconds codeLifetime{300};
    std::chrono::seconds processLifetime{900};
};

struct SentCode {
    std::string recipient; ///< A phone or an e-mail address.
    std::string code;
};

/// What a provider hands to the host. It is good for one use.
struct ProviderCode {
    std::string code;
    std::string uuid; ///< VK ID only.
};

enum class QrState { Pending, Accepted, Declined, Expired };

using Headers = std::vector<std::pair<std::string, std::string>>;

/// A request as it arrived: nothing in it is decoded.
struct Request {
    std::string verb;
    std::string target; ///< Path and query.
    Headers headers;
    std::string body;
    int connection = 0; ///< Which connection carried it: 1 for the first that the sandbox accepted, and so on.

    /// The first header of that name, in any letter case.
    std::optional<std::string> header(std::string_view name) const;
};

struct Answer {
    int status = 200;
    std::string body;
    Headers headers; ///< The content type is JSON unless given here.
};

enum class Delivery {
    Whole,
    CutOff, ///< The headers and half of the body, then the connection closes.
    Drop,   ///< The connection closes; the request has no effect. An HTTP client may quietly send it again.
    Never,  ///< The connection stays open and silent.
};

/// An answer that seems to have no end, for a client that must stop reading in time. It starts with the answer's
/// body and goes on with filler; after `bytes` it does end as its kind says, so that a client that never stops
/// still gets a whole answer and no test runs for ever. The connection closes after it, or, where its kind waits for
/// that, once the client hangs up.
struct Flood {
    enum class Kind {
        DeclaredBody,    ///< "Content-Length" announces all `bytes` before they come.
        ChunkedBody,     ///< Chunks of 64 KiB, and the last chunk after `bytes`; said so unless the answer has a
                         ///< "Transfer-Encoding" of its own.
        BodyUntilClose,  ///< No length: the body ends with the connection.
        BodyUntilHangUp, ///< No length, and the connection stays open and silent after the body until the client
                         ///< hangs up, so that a client that reads to the connection's end waits out its timeout.
        Headers,         ///< Header lines of 1 KiB until `bytes`, then an empty body.
        WithheldBody,    ///< "Content-Length" announces `bytes`, and none of them comes until the client hangs up.
    };

    Kind kind;
    size_t bytes;
};

/// What to do with a coming request in place of the usual. It goes before routing and authorization.
struct Script {
    std::string pathSuffix;       ///< Only requests whose undecoded path ends in this count; empty matches all.
    int skip = 0;                 ///< How many of them pass first.
    int times = 1;                ///< How many of them it then applies to.
    std::optional<Answer> answer; ///< Without one, the service answers as usual, after the hold and the delay.
    bool hold = false;            ///< The request waits until `Sandbox::release`.
    std::chrono::milliseconds delay{0};
    Delivery delivery = Delivery::Whole;
    std::optional<Flood> flood; ///< Sent in place of the answer's own framing; the status is the answer's, or 200.
};

enum class ScriptId : size_t {};

/// Listens on 127.0.0.1 from construction to destruction, with a certificate and client keys of its own making.
/// Every function may be called from any thread. Destruction closes all connections at once, held ones included.
class Sandbox {
public:
    /// Port 0 takes a free one. Throws std::runtime_error if the port cannot be had.
    explicit Sandbox(int port = 0);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // How to connect.

    int port() const;
    /// "127.0.0.1:PORT".
    std::string host() const;
    /// Self-signed; good for 127.0.0.1, localhost and every name in `addresses()`.
    std::string certificatePem() const;
    const Credentials& credentials() const;
    const Addresses& addresses() const;

    // Accounts, tokens and codes.

    std::vector<Account> accounts() const;
    /// Absent once the account is deleted.
    std::optional<Account> account(const std::string& uid) const;
    /// Adds the account, or replaces the one with its uid.
    void putAccount(const Account& account);
    /// Signs the account in without a process. Throws std::out_of_range for an unknown uid.
    std::string issueToken(const std::string& uid);
    /// The latest sign-in token issued to the account, even if revoked since; empty if there is none.
    std::string tokenOf(const std::string& uid) const;
    /// The uid for which a sign-in or partner token is valid now.
    std::optional<std::string> ownerOf(const std::string& token) const;
    /// The code sent last; empty before the first.
    std::string lastCode() const;
    /// Replaces the callback. It runs on a thread of the sandbox before the answer leaves; it may call the sandbox,
    /// but must not wait for another thread that does.
    void onCodeSent(std::function<void(const SentCode&)> callback);

    // The other side of providers and QR codes.

    ProviderCode providerCode(Provider provider, Identity identity);
    /// The Drumveld token of an account's owner. An unknown uid gives that of a person who is not registered.
    std::string drumveldToken(const std::string& uid = uids::needsMigration);
    /// Starts a sign-in on "another device" and returns the id that its QR code would hold.
    std::string createQrSignIn();
    /// An unknown id counts as expired.
    QrState qrState(const std::string& id) const;

    // Steering and watching.

    void setRules(const Rules& rules);
    /// Moves the service's clock; shifts add up. Client tokens dated within a day of that clock are accepted.
    void shiftClock(std::chrono::seconds by);
    /// Where several scripts want one request, the earliest gets it.
    ScriptId script(Script script);
    /// Whether a request has met the script yet.
    bool wasReached(ScriptId id) const;
    /// Ends the script's hold, for requests that wait and for those to come.
    void release(ScriptId id);
    /// Releases every hold and lets no script apply again.
    void clearScripts();
    /// In order of arrival, held requests included.
    std::vector<Request> requests() const;
    void clearRequests();
    /// How many connections have been accepted, whether or not their TLS handshake went through.
    int connectionCount() const;
    /// How many of them have ended, closed by either side.
    int endedConnectionCount() const;
    /// The bytes of floods sent so far, TLS not counted.
    size_t floodedBytes() const;
    /// How many floods have ended, by their client's hanging up or by their end.
    int endedFloodCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quorvex::sandbox
