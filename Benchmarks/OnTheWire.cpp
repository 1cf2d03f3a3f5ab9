// A sign-in without screens, by the library and by bare Qt Network. Both come back to the main thread after each step.

#include "Platform/Async/MainThread.h"
#include "Probe.h"
#include "Scenarios.h"
#include "Services/Login/LoginMediator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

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

class BareClient {
public:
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

        const std::unique_ptr<QNetworkReply> reply(m_network.post(request, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return QJsonDocument::fromJson(reply->readAll())["process"].toObject();
    }

    QNetworkAccessManager m_network;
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
    BareClient client;
    std::vector<double> library;
    std::vector<double> bare;
    for (int round = 0; round < 301; ++round) {
        library.push_back(durationOf([&] { signInThroughMediator(config); }));
        bare.push_back(durationOf([&] { client.signIn(); }));
    }
    return {{"library", median(library)}, {"bare", median(bare)}};
}

} // namespace quorvex::bench
