/*
 * Declares the provider presenter with no browser and no link handling of its own, so continueAuth
 * is its one way to receive an answer.
 */
#pragma once

#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"
#include "Modules/EnterOauthCode/EnterOauthCodePresenter.h"

namespace quorvex {

/// Only the host talks to VK ID.
class EnterVkIdCodePresenter final : public EnterOauthCodePresenter, public EnterVkIdCodeModuleInput {
public:
    EnterVkIdCodePresenter(kit::ViewInput& view, const EnterVkIdCodeModuleInputData& inputData,
                           EnterVkIdCodeModuleOutput* moduleOutput);

    // Null means that the host got no token, and ends in handleProccessError.
    void continueAuth(const std::optional<SilentToken>& silentToken) override;

private:
    void requestAuth() override;
    void reportCancel() override;

    OauthCodeParameters::VKID m_parameters;
    WeakRef<EnterVkIdCodeModuleOutput> m_moduleOutput;
};

} // namespace quorvex
