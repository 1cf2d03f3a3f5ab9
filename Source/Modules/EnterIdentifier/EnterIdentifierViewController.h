/*
 * Passes the presenter's calls on to the identifier field, the submit button and the migration
 * banner. The presenter starts from viewDidLoad, and from then on it drives the screen through
 * EnterIdentifierViewInput. The inline setters use the control pointers with no null check, so
 * each control must exist before the presenter makes the call that touches it.
 */
#pragma once

#include "Modules/EnterIdentifier/EnterIdentifierPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class EnterIdentifierViewController final : public TitledScrollViewController,
                                            public EnterIdentifierViewInput,
                                            public PresenterOwner<EnterIdentifierPresenter> {
public:
    void updateIdentifier(const QString& identifier) override { m_identifierControl->setText(identifier); }
    void setIdentifierError(const std::optional<QString>& error) override { m_identifierControl->setError(error); }
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }
    void showMigrationBanner(const QString& text, const QString& summary, std::optional<QColor> textColor) override;
    void setBannerImage(const kit::Image& image) override { m_migrationBanner->setImage(image); }
    // Read from a constant of the banner's class, so the size can be asked for while
    // m_migrationBanner is still null.
    QSize bannerImageSize() const override { return kit::BannerView::imageSize; }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::TextControl* m_identifierControl = nullptr;
    kit::BannerView* m_migrationBanner = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
