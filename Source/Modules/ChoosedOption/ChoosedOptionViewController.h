#pragma once

#include "Modules/ChoosedOption/ChoosedOptionPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class ChoosedOptionViewController final : public TitledScrollViewController,
                                          public ChoosedOptionViewInput,
                                          public PresenterOwner<ChoosedOptionPresenter> {
public:
    void setSubtitle(const QString& subtitle) override { m_subtitleLabel->setText(subtitle); }
    void setOption(const QString& headerTitle, const ListOption& option) override;

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::Label* m_subtitleLabel = nullptr;
    kit::ListView* m_optionList = nullptr;
};

} // namespace quorvex
