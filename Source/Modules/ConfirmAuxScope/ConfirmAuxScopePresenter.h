#pragma once

#include "Modules/ConfirmAuxScope/ConfirmAuxScopeInteractor.h"
#include "Modules/ConfirmScope/Consent.h"
#include "UIComponents/Process/ScreenPresenter.h"

namespace quorvex {

class ConfirmAuxScopeViewInput : public virtual ConfirmScopeViewInput {
public:
    virtual void setAvatarPlaceholder(const QString& text) = 0;
    virtual void setAvatarImage(const kit::Image& image) = 0;
    virtual void setAvatarUserName(const QString& name) = 0;
    /// Whether the screen has been dismissed, and only awaits its deletion.
    [[nodiscard]] virtual bool isClosed() const = 0;
};

class ConfirmAuxScopePresenter final : public ScreenPresenter, public ConfirmScopeViewOutput {
public:
    ConfirmAuxScopePresenter(ConfirmAuxScopeViewInput& view, const ConfirmAuxScopeModuleInputData& inputData,
                             ConfirmAuxScopeModuleOutput* moduleOutput);

    void setupView() { load(); }
    void allowButtonDidPress() override;
    void forbidButtonDidPress() override;
    void didPressClose();

private:
    void load();
    void didLoad(const PartnerRequest& request);
    void didFailLoad();
    void showUser(const UserAccount& account);
    void didFetchCryptogram(const QString& cryptogram);

    ConfirmAuxScopeViewInput& m_view;
    ConfirmAuxScopeInteractor m_interactor;
    WeakRef<ConfirmAuxScopeModuleOutput> m_moduleOutput;
    /// What the user is shown, and so what is granted. The service may list other rights than were asked for.
    std::vector<Scope> m_scopes;
};

} // namespace quorvex
