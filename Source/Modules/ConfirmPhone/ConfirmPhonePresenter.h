/*
 * Declares the SMS code screen's presenter and the view it drives. Unlike the e-mail one, it
 * doesn't store the typed code: `didGetCode` brings it whole, and `didEditCode` is made public so
 * that the view can report an edit without the text.
 */
#pragma once

#include "Modules/ConfirmData/ConfirmDataPresenter.h"
#include "Modules/ConfirmPhone/ConfirmPhoneModule.h"

namespace quorvex {

class ConfirmPhoneViewInput : public virtual ConfirmDataViewInput {
public:
    /// At least one.
    virtual void setCodeLength(qint64 length) = 0;
};

class ConfirmPhonePresenter final : public ConfirmDataPresenter {
public:
    ConfirmPhonePresenter(ConfirmPhoneViewInput& view, ScreenRouter router,
                          const ConfirmPhoneModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

    [[nodiscard]] bool shouldShowAlwaysSmallTitle() const;

    void setupView() override;
    using ConfirmDataPresenter::didEditCode;
    void didGetCode(const QString& code);
    void didPressResendCode() override;
    void didPressImpossibleGetCode() override;

private:
    [[nodiscard]] SimpleInformationModuleInputData information() const override;
    void didResendCode(const Process& process);
    void setCodeLength(qint64 length);

    ConfirmPhoneViewInput& m_view;
    // Describes the first code; later phones and lengths come from the resend's answer and aren't
    // stored here.
    const ConfirmPhoneModuleInputData m_data;
};

} // namespace quorvex
