#include "Api/Session/ApiSessionFactory.h"

#include "Platform/System/Log.h"

#include <Quorvex/TransportError.h>

namespace quorvex {
namespace {

class ApiSessionHostProvider final : public rest::HostProvider {
public:
    explicit ApiSessionHostProvider(const QString& host)
        : m_url(rest::httpsUrlOfHost(host))
    {
    }

    Result<QUrl> host(const QString& key) const override
    {
        if (key != authCenterV1MethodsKey)
            return Error(rest::HostProviderError{key});
        if (!m_url)
            return Error(TransportError{TransportError::Code::invalidRequest,
                                        "the host is neither a host name nor an https address"});
        return *m_url;
    }

private:
    std::optional<QUrl> m_url;
};

class ApiSessionLogger final : public rest::Logger {
public:
    void log(const QString& message) const override { m_log.info(message); }

private:
    Log m_log{"API Session"};
};

QString nameOf(Device::Idiom idiom)
{
    switch (idiom) {
    case Device::Idiom::unspecified:
        return "Unspecified";
    case Device::Idiom::phone:
        return "Phone";
    case Device::Idiom::pad:
        return "Tablet";
    case Device::Idiom::tv:
        return "TV";
    case Device::Idiom::carPlay:
        return "CarPlay";
    case Device::Idiom::mac:
        return "Mac";
    }
    return "Unknown";
}

} // namespace

ApiSessionPtr ApiSessionFactory::makeSession(const Config& config, rest::SessionConfiguration configuration)
{
    configuration.additionalHeaders = ApiSessionHeadersFactory::makeHeaders(config);
    configuration.challengeHandler = config.authenticationChallengeHandler;
    return std::make_shared<const rest::ApiSession>(
        std::make_shared<ApiSessionHostProvider>(config.host), std::move(configuration),
        config.loggingEnabled ? std::make_shared<ApiSessionLogger>() : nullptr);
}

rest::Headers ApiSessionHeadersFactory::makeHeaders(const Config& config)
{
    return {{"User-Agent", makeUserAgent(Bundle::framework())},
            {"X-Application-User-Agent", config.applicationUserAgent.value_or(makeUserAgent(Bundle::main()))}};
}

QString ApiSessionHeadersFactory::makeUserAgent(const Bundle& bundle, const Device& device)
{
    return QString("%1.%2/%3 %2/%4 %5")
        .arg(bundle.name.value_or("Unknown"), device.systemName, bundle.shortVersion.value_or("0.0.0"),
             device.systemVersion, nameOf(device.idiom));
}

} // namespace quorvex
