/*
 * Runs the first step of a sign-in: fills in a known identifier, keeps what is typed and submits
 * it. It also offers the banner, which leads to an information screen and from there to the
 * migration process. Errors of both ways end in didFail.
 */
#include "Modules/EnterIdentifier/EnterIdentifierPresenter.h"

#include "Api/Errors/StatusErrors.h"
#include "Models/ConfigQueries.h"
#include "Models/Event.h"
#include "Modules/EnterIdentifier/EnterIdentifierTexts.h"
#include "Services/UrlProvider/UrlProvider.h"
#include "UIComponents/Process/HexColor.h"

namespace quorvex {
namespace {

namespace Texts = EnterIdentifierTexts;

/// A phone that may not be edited never gets here: the mediator sends it by itself.
QString prefilledIdentifier(const Config& config)
{
    // An e-mail goes before a phone: if the config has both, the field starts with the e-mail.
    if (config.prefilledParameters && config.prefilledParameters->email)
        return *config.prefilledParameters->email;
    const auto phone = prefilledPhone(config);
    return phone && phone->editable ? phone->number : QString();
}

// A text missing from the customization falls back to the built-in one, each on its own. The
// button's title cannot be customized.
MigrationInformationModuleInputData migrationInformation(const Customization::Migration& texts)
{
    // Fully encoded, because the default conditions put it into the href of a link.
    const QString site = UrlProvider::zelvanta().toString(QUrl::FullyEncoded);
    return {.title = texts.screenTitle.value_or(Texts::migrationTitle),
            .text = texts.screenSubtitle.value_or(Texts::migrationText),
            .buttonTitle = Texts::migrationButtonTitle,
            .conditionsText = texts.screenButtonSubtitle.value_or(Texts::migrationConditions.format(site))};
}

} // namespace

EnterIdentifierPresenter::EnterIdentifierPresenter(EnterIdentifierViewInput& view, ScreenRouter router,
                                                   const EnterIdentifierModuleInputData& inputData,
                                                   ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(router)
{
}

void EnterIdentifierPresenter::setupView()
{
    const Customization::Migration& banner = customization().migration;
    // The text is checked here because showMigrationBanner dereferences it unchecked.
    if (isMigrationAvailable(config()) && banner.bannerVisible && banner.bannerText)
        showMigrationBanner(banner);
    // Takes the same path as typing, so the kept text and the button agree from the start: with
    // nothing to fill in, the button is disabled.
    didChangeIdentifier(prefilledIdentifier(config()));
    m_view.updateIdentifier(m_identifier);
    trackLater(config(), Event::Login::enterPhoneOrEmail);
}

void EnterIdentifierPresenter::didChangeIdentifier(const QString& identifier)
{
    m_identifier = identifier;
    m_view.setIdentifierError(std::nullopt);
    m_view.setSubmitButtonIsEnabled(!identifier.isEmpty());
}

void EnterIdentifierPresenter::didPressSubmit()
{
    runStep([this] { return m_interactor.submitIdentifier(m_identifier); }, &EnterIdentifierPresenter::didFail);
}

void EnterIdentifierPresenter::didPressMigration()
{
    // Opening the screen starts nothing yet: the migration begins only when this callback runs.
    m_router.openMigrationInformationModule(migrationInformation(customization().migration), config(), [this] {
        runStart([this] { return m_interactor.startProcess(ProcessType::migration); },
                 [this](const Error& error) { didFail(error); });
    });
    trackLater(config(), Event::Migration::whyMigrateScreen(Event::Migration::Referer::banner));
}

void EnterIdentifierPresenter::showMigrationBanner(const Customization::Migration& banner)
{
    m_view.showMigrationBanner(*banner.bannerText, banner.bannerButtonText.value_or(Texts::migrationBannerSummary),
                               hexColor(banner.bannerTextColor));
    // The logo stands in both for a picture that is not configured and for one that fails to
    // download.
    if (!banner.bannerImageUrl)
        return m_view.setBannerImage(kit::image("logo"));
    m_imageDownloadService = ImageDownloadServiceFactory::makeService(config());
    // The size comes from the view, so the picture is requested for the place where it is shown.
    const PictureBox box = PictureBox::of(m_view.bannerImageSize(), PictureBox::Fit::whole);
    deliverOnMain(m_imageDownloadService->fetchImage(*banner.bannerImageUrl, box), this,
                  [this](const Result<QImage>& image) {
                      m_view.setBannerImage(image.isRight() ? image.right() : kit::image("logo"));
                  });
}

void EnterIdentifierPresenter::didFail(const Error& error)
{
    // The order matters: a bad identifier is explained at the field, a too frequent resend by the
    // router, and only what neither explains goes to presentError.
    if (isIllegalParameters(error))
        m_view.setIdentifierError(Texts::illegalParametersError);
    else if (!m_router.explainTooFrequentResend(error, *dependencies().serverTimeProvider))
        presentError(m_view, error);
}

} // namespace quorvex
