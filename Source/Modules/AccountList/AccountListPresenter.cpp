#include "Modules/AccountList/AccountListPresenter.h"

#include "Models/ConfigQueries.h"
#include "Models/DefaultError.h"
#include "Models/Event.h"
#include "Modules/AccountList/AccountListTexts.h"
#include "Services/UrlProvider/UrlProvider.h"

namespace quorvex {
namespace {

MigrationInformationModuleInputData hardMigrationInformation(const Customization::HardMigration& custom)
{
    const QString conditions =
        AccountListTexts::migrationConditions.format(UrlProvider::zelvanta().toString(QUrl::FullyEncoded));
    return {.title = custom.screenTitle.value_or(AccountListTexts::migrationTitle),
            .text = custom.screenSubtitle.value_or(AccountListTexts::migrationText),
            .buttonTitle = AccountListTexts::migrationButtonTitle,
            .conditionsText = custom.screenButtonSubtitle.value_or(conditions)};
}

} // namespace

AccountListPresenter::AccountListPresenter(AccountListViewInput& view, ScreenRouter router,
                                           const AccountListModuleInputData& inputData,
                                           ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput, kit::ActivityStyle::light)
    , m_view(view)
    , m_router(router)
    , m_accounts(inputData.accounts)
    , m_images(view, config())
{
}

void AccountListPresenter::setupView()
{
    m_view.setItems(makeGroups(std::exchange(m_accounts, {}), processType(), isMigrationAvailable(config())));
    m_view.setTitle(AccountListTexts::title);

    trackByProcess({.enrollment = Event::Enrollment::choiceAccount,
                    .login = Event::Login::choiceAccount,
                    .migration = Event::Migration::choiceAccount});
}

void AccountListPresenter::willDisplayAccount(const UnauthorizedAccount& account, QSize serviceLogoRoom)
{
    if (!m_validator.checkIfProcessExpired())
        m_images.load(account, serviceLogoRoom);
}

void AccountListPresenter::didPressCreateAccount()
{
    runStep([this] { return m_interactor.skipSuggestAccount(); });
}

void AccountListPresenter::didPressActiveAccount(const QString& uid)
{
    if (processType() != ProcessType::enrollment)
        runStep([&] { return m_interactor.chooseAccount(uid); });
    else if (beginStep())
        runStart([&] { return m_interactor.startLogin({LoginType::Enrollment{m_interactor.processId().value, uid}}); });
}

void AccountListPresenter::didPressNeedUpdateAccount(const QString& uid)
{
    m_router.openMigrationInformationModule(hardMigrationInformation(customization().hardMigration), config(),
                                            [this, uid] {
                                                m_view.showFullViewActivity(kit::ActivityStyle::cloudy);
                                                if (beginStep())
                                                    runStart([&] { return startMigration(uid); });
                                            });
    trackLater(config(), Event::Migration::whyMigrateScreen(Event::Migration::Referer::authorization));
}

ProcessInteractor::Start AccountListPresenter::startMigration(const QString& uid)
{
    const QString& processId = m_interactor.processId().value;
    if (processType() == ProcessType::login)
        return m_interactor.startMigration({MigrationType::Login{processId, uid}});
    if (processType() == ProcessType::enrollment)
        return m_interactor.startMigration({MigrationType::Enrollment{processId, uid}});
    return ProcessInteractor::Start::left(DefaultError{});
}

} // namespace quorvex
