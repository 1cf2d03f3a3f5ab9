// Everything that the service knows, apart from its running processes.
#pragma once

#include "Wire.h"

namespace quorvex::sandbox {

using Uids = std::vector<std::string>;

/// A person at a provider.
struct ProviderUser {
    Provider provider;
    Identity identity;
};

/// Not thread-safe: the sandbox guards it.
struct World {
    struct Token {
        std::string uid;
        Time expireAt = Time::max();
        bool isPartners = false;
    };

    struct ProviderGrant {
        ProviderUser user;
        std::string uuid;
    };

    struct Cryptogram {
        std::string hash;
        std::string salt;
        std::string accessToken;
    };

    struct QrSignIn {
        Time expireAt;
        QrState state = QrState::Pending;
    };

    explicit World(int port);

    Time now() const { return std::chrono::system_clock::now() + clockShift; }

    /// Refuses the request if the account is gone.
    Account& account(const std::string& uid);
    Uids uidsWith(std::string Account::*field, const std::string& value) const;
    std::optional<std::string> uidBoundTo(ProviderUser user) const;
    /// Fails if another account has that user already.
    bool bind(const std::string& uid, ProviderUser user);
    void deleteAccount(const std::string& uid);

    std::string issueToken(const std::string& uid);
    const Token* validToken(const std::string& token) const;
    void revokeTokensOf(const std::string& uid);

    std::string sendCode(const std::string& recipient);
    ProviderCode grantProviderCode(ProviderUser user);
    std::string issueDrumveldToken(const std::string& uid);
    QrState qrState(const std::string& id) const;

    const std::string host;
    const Credentials credentials;
    const Addresses addresses;
    Rules rules;
    std::chrono::seconds clockShift{0};
    std::string lastCode;
    std::function<void(const SentCode&)> onCodeSent;

    std::map<std::string, Account> accounts;
    int lastUid = 2000;
    std::map<std::string, Token> tokens;
    std::map<std::string, std::string> latestTokenByUid;
    std::map<std::string, Time> bans;                    ///< By uid for wrong passwords, by recipient for wrong codes.
    std::map<std::string, ProviderGrant> providerGrants; ///< By code.
    std::map<std::string, std::string> uidByDrumveldToken;
    std::map<std::string, std::string> tokenByWebSession;
    std::map<std::string, std::string> secretByTicket;
    std::map<std::string, Cryptogram> cryptograms;
    std::map<std::string, QrSignIn> qrSignIns;
};

} // namespace quorvex::sandbox
