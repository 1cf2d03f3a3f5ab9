#pragma once

#include "Models/Process.h"
#include "Services/TimeSync/ServerTimeProvider.h"

#include <Quorvex/Config.h>
#include <Quorvex/Customization.h>

namespace quorvex {

/// What all screens of one flow share.
struct Dependencies {
    Config config;
    Customization customization;
    ServerTimeProviderPtr serverTimeProvider;
    /// What the host gave at the start of an authorization.
    std::optional<QString> drumveldToken;
    std::optional<AuthorizationProcessType::SocialAccount> socialAccount;
    /// The signed-in user, in the flows that have one.
    std::optional<QString> oauthToken;
    std::optional<QString> uid;
};

/// What every step screen is given: its flow, and the process whose step it shows.
struct StepContext {
    Dependencies dependencies;
    ProcessIdentifier processId;
    QDateTime expirationTime;

    static StepContext of(const Process& process, const Dependencies& dependencies)
    {
        return {dependencies, process.id(), process.expireAt()};
    }
};

} // namespace quorvex
