#pragma once

#include "Modules/ConfirmData/ConfirmDataViewController.h"
#include "Modules/ConfirmPhone/ConfirmPhonePresenter.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

/// Takes a short code in cells and a long one in a plain field. Either is sent as soon as it is whole.
class ConfirmPhoneViewController final : public ConfirmDataViewController,
                                         public ConfirmPhoneViewInput,
                                         public PresenterOwner<ConfirmPhonePresenter> {
public:
    void setCodeLength(qint64 length) override;
    void clearCode() override;
    void setCodeError(const std::optional<QString>& error) override;

private:
    [[nodiscard]] ConfirmDataPresenter& output() const override { return *m_output; }
    [[nodiscard]] TitleStyle titleStyle() const override;
    void prepareView() override;
    void codeTextControlDidChange(const QString& text);
    void showKeyboard();

    kit::FixedLengthCodeControl* m_codeControl = nullptr;
    kit::TextControl* m_codeTextControl = nullptr;
    kit::Label* m_codeErrorLabel = nullptr;
    qint64 m_codeLength = 0;
};

} // namespace quorvex
