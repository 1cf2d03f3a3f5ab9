#include "Api/ApiMethods/CryptogramMethods.h"
#include "Services/Authorization/ClientSession.h"

#include <Quorvex/CryptogramService.h>

namespace quorvex {
namespace {

class CryptogramServiceImpl final : public CryptogramService {
public:
    explicit CryptogramServiceImpl(const Config& config)
        : m_session(config)
    {
    }

    void getCryptogram(const QString& hash, const QString& salt, const QString& accessToken,
                       Completion<QString> completion) const override
    {
        m_session.send<Cryptogram>({hash, salt, accessToken})
            .map(&Cryptogram::authCryptogram)
            .always(std::move(completion));
    }

    void validateCryptogram(const QString& hash, const QString& salt, const QString& authCryptogram,
                            Completion<QString> completion) const override
    {
        m_session.send<CryptogramValidate>({hash, salt, authCryptogram})
            .map(&CryptogramValidate::accessToken)
            .always(std::move(completion));
    }

private:
    ClientSession m_session;
};

} // namespace

std::shared_ptr<CryptogramService> CryptogramServiceFactory::makeService(const Config& config)
{
    return std::make_shared<CryptogramServiceImpl>(config);
}

} // namespace quorvex
