#pragma once

#include "Modules/NotRegisteredAccount/NotRegisteredAccountPresenter.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class NotRegisteredAccountViewController final : public TitledScrollViewController,
                                                 public PresenterOwner<NotRegisteredAccountPresenter> {
    [[nodiscard]] TitleStyle titleStyle() const override { return TitleStyle::content; }
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }
};

} // namespace quorvex
