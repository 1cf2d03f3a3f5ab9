/*
 * Sets out the exchange between the first sign-in screen and its presenter. The view reports
 * typing and presses; the presenter decides on the error, the button and the banner, whose picture
 * may arrive later than its texts.
 */
#pragma once

#include "Modules/EnterIdentifier/EnterIdentifierModule.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Image/ImageDownloadService.h"
#include "UIComponents/Process/ProcessPresenter.h"

#include <QColor>

namespace quorvex {

class EnterIdentifierViewInput : public virtual kit::ViewInput {
public:
    virtual void updateIdentifier(const QString& identifier) = 0;
    // Passing nullopt takes the error off.
    virtual void setIdentifierError(const std::optional<QString>& error) = 0;
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
    // Without a text color, nullopt is passed on to the banner.
    virtual void showMigrationBanner(const QString& text, const QString& summary, std::optional<QColor> textColor) = 0;
    virtual void setBannerImage(const kit::Image& image) = 0;
    /// Where the banner shows its picture, in points.
    [[nodiscard]] virtual QSize bannerImageSize() const = 0;
};

class EnterIdentifierPresenter final : public ProcessPresenter {
public:
    EnterIdentifierPresenter(EnterIdentifierViewInput& view, ScreenRouter router,
                             const EnterIdentifierModuleInputData& inputData, ProcessModuleOutput* moduleOutput);

    void setupView();
    void didChangeIdentifier(const QString& identifier);
    void didPressSubmit();
    void didPressMigration();

private:
    void showMigrationBanner(const Customization::Migration& banner);
    void didFail(const Error& error);

    EnterIdentifierViewInput& m_view;
    ScreenRouter m_router;
    // Made only when the banner has a picture to download; otherwise it stays null.
    std::shared_ptr<ImageDownloadService> m_imageDownloadService;
    // Follows the field by way of didChangeIdentifier, and is what submit sends.
    QString m_identifier;
};

} // namespace quorvex
