#pragma once

#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"
#include "Modules/EnterOauthCode/EnterOauthCodePresenter.h"
#include "Platform/Kit/ApplicationActivity.h"
#include "UIComponents/Process/OpenUrlHandler.h"

namespace quorvex {

/// The user leaves for the bank's application or page, and the bank's answer comes back as a link. A user who returns
/// without one has given up.
class EnterSberIdCodePresenter final : public EnterOauthCodePresenter, public EnterSberIdCodeModuleInput {
public:
    EnterSberIdCodePresenter(kit::ViewInput& view, const EnterSberIdCodeModuleInputData& inputData,
                             EnterSberIdCodeModuleOutput* moduleOutput);

    void webAuth() override;

private:
    void requestAuth() override;
    void reportCancel() override;

    [[nodiscard]] QUrl authorizeUrl() const;
    bool handleOpenUrl(const QUrl& url);
    void applicationDidBecomeActive();

    OauthCodeParameters::Sber m_parameters;
    WeakRef<EnterSberIdCodeModuleOutput> m_moduleOutput;
    std::optional<QString> m_redirectUrl;
    OpenUrlHandler m_openUrlHandler;
    kit::ApplicationActivity m_applicationActivity;
    bool m_isWaitingForSberRedirect = false;
    bool m_hasCallback = false;
};

} // namespace quorvex
