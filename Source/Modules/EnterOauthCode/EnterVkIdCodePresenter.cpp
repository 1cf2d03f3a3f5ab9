#include "Modules/EnterOauthCode/EnterVkIdCodePresenter.h"

#include "Models/ConfigQueries.h"

#include <Quorvex/Deployment.h>

namespace quorvex {

EnterVkIdCodePresenter::EnterVkIdCodePresenter(kit::ViewInput& view, const EnterVkIdCodeModuleInputData& inputData,
                                               EnterVkIdCodeModuleOutput* moduleOutput)
    : EnterOauthCodePresenter(view, inputData.step, moduleOutput, EnterOauthCodeTexts::vkId)
    , m_parameters(inputData.parameters)
    , m_moduleOutput(moduleOutput)
{
}

void EnterVkIdCodePresenter::continueAuth(const std::optional<SilentToken>& silentToken)
{
    const auto redirect = redirectUrl(config(), Deployment::current().webSiteUrl.host());
    if (!silentToken || !redirect)
        return handleProccessError();
    submit({EnterCodeData::Vk{.code = silentToken->code,
                              .state = m_parameters.state,
                              .redirectUrl = *redirect,
                              .sessionId = silentToken->uuid}});
}

void EnterVkIdCodePresenter::requestAuth()
{
    if (m_moduleOutput)
        m_moduleOutput->enterVkIdCodeModuleRequestVkAuth(
            *this, {.clientId = m_parameters.clientId, .state = m_parameters.state});
}

void EnterVkIdCodePresenter::reportCancel()
{
    if (m_moduleOutput)
        m_moduleOutput->enterVkIdCodeModuleDidCancel();
}

} // namespace quorvex
