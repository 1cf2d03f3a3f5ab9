// A sign-in without screens, by the library and by bare Qt Network. All come back to the main thread after each step.

#include "Platform/Async/MainThread.h"
#include "Probe.h"
#include "Scenarios.h"
#include "Services/Login/LoginMediator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QThread>

namespace quorvex::bench {
namespace {

template <class T>
T awaited(const Promise<T>& promise)
{
    QEventLoop loop;
    std::optional<Result<T>> outcome;
    deliverOnMain(promise, &loop, [&](const Result<T>& result) {
        outcome.emplace(result);
        loop.quit();
    });
    loop.exec();
    if (outcome->isLeft())
        throw std::runtime_error(outcome->left().description().toStdString());
    return outcome->right();
}

/// Replays what the server saw of the mediator's sign-in. On a thread of its own, as the library's network objects are,
/// it gives the floor of the design: each answer then comes back to the main thread before the next request leaves.
class BareClient {
public:
    enum class Network { onMainThread, onThreadOfItsOwn };

    explicit BareClient(Network network)
    {
        if (network == Network::onMainThread)
            return;
        m_network->moveToThread(&m_thread);
        m_thread.start();
    }

    ~BareClient()
    {
        if (!m_thread.isRunning()) {
            delete m_network;
            return;
        }
        m_network->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }

    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    void signIn()
    {
        QJsonObject process;
        for (const QJsonValue& recorded : m_requests)
            process = send(recorded.toObject(), process["id"].toString());
        require(process.contains("accessToken"), "bare Qt Network got no token");
    }

private:
    QJsonObject send(const QJsonObject& recorded, const QString& processId)
    {
        QNetworkRequest request(QUrl(m_server + recorded["target"].toString().replace("{process}", processId)));
        const QJsonObject headers = recorded["headers"].toObject();
        for (auto header = headers.begin(); header != headers.end(); ++header)
            request.setRawHeader(header.key().toUtf8(), header->toString().toUtf8());
        QByteArray body = recorded["body"].toString().toUtf8();
        if (body.contains("{code}"))
            body.replace("{code}", given("code"));

        QEventLoop loop;
        QByteArray answer;
        const auto post = [&] {
            QNetworkReply* reply = m_network->post(request, body);
            QObject::connect(reply, &QNetworkReply::finished, m_network, [&, reply] {
                reply->deleteLater();
                QMetaObject::invokeMethod(&loop, [&, read = reply->readAll()] {
                    answer = read;
                    loop.quit();
                });
            });
        };
        QMetaObject::invokeMethod(m_network, post); // Queued only to another thread.
        loop.exec();
        return QJsonDocument::fromJson(answer)["process"].toObject();
    }

    QThread m_thread;
    QNetworkAccessManager* const m_network = new QNetworkAccessManager;
    const QString m_server = "https://" + given("host");
    const QJsonArray m_requests = QJsonDocument::fromJson(given("requests")).array();
};

double durationOf(const std::function<void()>& work)
{
    const double start = now();
    work();
    return now() - start;
}

} // namespace

QJsonObject signInThroughMediator(const Config& config)
{
    const auto login = LoginMediatorFactory::makeMediator(config, ServerTimeProviderFactory::makeProvider(config), {});
    const QString id = awaited(login->startLogin({LoginType::Identifier{Origin::wallet}})).process.id;
    awaited(login->submitIdentifier(id, plainPhone));
    awaited(login->confirmPhone(id, given("code")));
    require(Process(awaited(login->submitPassword(id, password))).accessToken().has_value(),
            "the mediator got no token");
    return {{"process", id}};
}

QJsonObject raceMediatorAndBareQt(const Config& config)
{
    BareClient onMainThread(BareClient::Network::onMainThread);
    BareClient onThreadOfItsOwn(BareClient::Network::onThreadOfItsOwn);
    std::vector<double> library;
    std::vector<double> tasks;
    std::vector<double> wakeUps;
    std::vector<double> bare;
    std::vector<double> floor;
    for (int round = 0; round < 301; ++round) {
        const DispatchQueue::PoolCounts before = DispatchQueue::poolCounts();
        library.push_back(durationOf([&] { signInThroughMediator(config); }));
        const DispatchQueue::PoolCounts after = DispatchQueue::poolCounts();
        tasks.push_back(static_cast<double>(after.tasks - before.tasks));
        wakeUps.push_back(static_cast<double>(after.wakeUps - before.wakeUps));
        bare.push_back(durationOf([&] { onMainThread.signIn(); }));
        floor.push_back(durationOf([&] { onThreadOfItsOwn.signIn(); }));
    }
    return {{"library", median(library)},
            {"poolTasks", median(tasks)},
            {"wakeUps", median(wakeUps)},
            {"bare", median(bare)},
            {"floor", median(floor)}};
}

} // namespace quorvex::bench
