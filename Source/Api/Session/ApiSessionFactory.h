#pragma once

// How the host's settings become a session with the identity service.

#include "Platform/Rest/ApiSession.h"
#include "Platform/System/Bundle.h"
#include "Platform/System/Device.h"

#include <Quorvex/Config.h>

namespace quorvex {

/// The one key under which every method asks for its host.
inline constexpr const char* authCenterV1MethodsKey = "authCenterV1MethodsKey";

/// A service owns its session, and its waiting retries hold the session weakly: releasing the service ends them.
using ApiSessionPtr = std::shared_ptr<const rest::ApiSession>;

namespace ApiSessionFactory {

/// Of `configuration`, the headers and the challenge handler are replaced by those that `config` calls for.
[[nodiscard]] ApiSessionPtr makeSession(const Config& config, rest::SessionConfiguration configuration = {});

} // namespace ApiSessionFactory

namespace ApiSessionHeadersFactory {

[[nodiscard]] rest::Headers makeHeaders(const Config& config);

/// For example "Shop.Linux/2.4.1 Linux/6.1.0 Unspecified".
[[nodiscard]] QString makeUserAgent(const Bundle& bundle, const Device& device = Device::current());

} // namespace ApiSessionHeadersFactory
} // namespace quorvex
