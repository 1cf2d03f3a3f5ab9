#pragma once

// Everything in Quorvex::Core: the settings, the values and the services that need no window.

#include <Quorvex/AccountService.h>
#include <Quorvex/AppDataTransferMediator.h>
#include <Quorvex/AuthenticationChallenge.h>
#include <Quorvex/AuxAuthorizationService.h>
#include <Quorvex/BindSocialAccountResult.h>
#include <Quorvex/Config.h>
#include <Quorvex/CryptogramService.h>
#include <Quorvex/Customization.h>
#include <Quorvex/Deployment.h>
#include <Quorvex/Either.h>
#include <Quorvex/Error.h>
#include <Quorvex/EventTracker.h>
#include <Quorvex/InstallationIdService.h>
#include <Quorvex/JsonCoding.h>
#include <Quorvex/OauthServiceProvider.h>
#include <Quorvex/Origin.h>
#include <Quorvex/PresentableNotification.h>
#include <Quorvex/ProcessType.h>
#include <Quorvex/QuorvexError.h>
#include <Quorvex/RawValue.h>
#include <Quorvex/RevokeTokenService.h>
#include <Quorvex/Scope.h>
#include <Quorvex/SessionProfiler.h>
#include <Quorvex/SessionTicketMediator.h>
#include <Quorvex/TransportError.h>
#include <Quorvex/UrlQuery.h>
#include <Quorvex/UserAccount.h>
#include <Quorvex/WebAuthorizationService.h>
