#pragma once

#include "Services/SigninQr/SigninQrService.h"
#include "UIComponents/Process/ScreenPresenter.h"

#include <Quorvex/Ui/SigninQr.h>

namespace quorvex {

/// One state of the screen. What is empty is left out.
struct SigninQrViewModel {
    struct Button {
        QString title;
        std::function<void()> onPress;
    };

    kit::Placeholder dialog{.icon = {}};
    Button mainButton;
    Button cancelButton;
};

class SigninQrViewInput : public virtual kit::ViewInput {
public:
    virtual void updateView(const SigninQrViewModel& model) = 0;
};

class SigninQrPresenter final : public ScreenPresenter {
public:
    SigninQrPresenter(SigninQrViewInput& view, const SigninQrModuleInputData& inputData, SigninQrModuleOutput* output);

    void setupView() { checkProcess(); }
    void didPressClose();

private:
    using ErrorState = SigninQrModuleInputData::Customization::ErrorState;

    void checkProcess();
    void didPressSubmit();
    void didPressCancel();
    /// Calls an operation of the service, with nothing but the indicator on the screen.
    template <class Operation, class OnValue>
    void send(Operation operation, OnValue onValue);

    void showQuestion(const SigninQrSettings& settings);
    void showSuccess();
    void showFailure(const Error& error);
    void showErrorState(const ErrorState& state, std::function<void()> onPress);

    SigninQrViewInput& m_view;
    SigninQrModuleInputData m_input;
    SigninQrService m_service;
    WeakRef<SigninQrModuleOutput> m_moduleOutput;
    bool m_isAccepted = false;
};

} // namespace quorvex
