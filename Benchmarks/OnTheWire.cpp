// A sign-in without screens, by the library and by bare Qt Network. All come back to the main thread after each step.

#include "Platform/Async/MainThread.h"
#include "Probe.h"
#include "Scenarios.h"
#include "Services/Login/LoginMediator.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>
#include <QThread>
#include <QThreadPool>

namespace quorvex::bench {
namespace {

// Times whole sign-ins and single calls without a user interface, by the library's mediator and by
// a client made of Qt classes alone. `awaited` turns a promise into a blocking call by running a
// local event loop, and throws if the promise failed. `BareClient` is given its threading when it
// is built, then sends recorded requests one by one, each with the process id from the answer
// before. The race runs all of them in turn within each round, and the last scenario times calls
// while pictures are being decoded.
template <class T>
T awaited(const Promise<T>& promise)
{
    QEventLoop loop;
    std::optional<Result<T>> outcome;
    deliverOnMain(promise, &loop, [&](const Result<T>& result) {
        outcome.emplace(result);
        loop.quit();
    });
    // `quit` acts only on a running loop, so the result has to be delivered from this loop and not
    // within the call to `deliverOnMain`.
    loop.exec();
    if (outcome->isLeft())
        throw std::runtime_error(outcome->left().description().toStdString());
    return outcome->right();
}

/// Replays what the server saw of the mediator's sign-in, by Qt and the standard library alone, with one of three
/// threadings. Each answer comes back to the main thread, which then starts the next request.
class BareClient {
public:
    enum class Threads {
        /// The network objects live on the main thread.
        mainOnly,
        /// They live on a thread of their own.
        networkThread,
        /// As the library's contract asks: a pool thread builds each request, the network thread sends it, and a pool
        /// thread reads each answer before the main thread sees it.
        contract,
    };

    // With `mainOnly` the thread is never started, which is how the destructor tells the cases
    // apart. Otherwise the manager is moved first, from the thread that it still lives on, and the
    // thread starts after that.
    explicit BareClient(Threads threads)
        : m_threads(threads)
    {
        if (threads == Threads::mainOnly)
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
        // The order matters: the deletion is posted to the manager's own thread, which carries it
        // out at the latest while it finishes, and `wait` holds this thread until then. A running
        // `QThread` must not be destroyed.
        m_network->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }

    // The client owns the manager by a raw pointer, which two copies would both delete.
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    void signIn()
    {
        QJsonObject process;
        // The first request gets an empty id, as `process` is still empty; each later one gets the
        // id of the last answer. Only the last answer is checked for the token.
        for (const QJsonValue& recorded : m_requests)
            process = send(recorded.toObject(), process["id"].toString());
        require(process.contains("accessToken"), "bare Qt Network got no token");
    }

private:
    struct Request {
        QNetworkRequest head;
        QByteArray body;
    };

    // Runs on a pool thread under `contract`, and reads only members that do not change. A target
    // "/a/{process}/b" with the id 7 becomes "/a/7/b" behind the server's address.
    [[nodiscard]] Request build(const QJsonObject& recorded, const QString& processId) const
    {
        QNetworkRequest head(QUrl(m_server + recorded["target"].toString().replace("{process}", processId)));
        const QJsonObject headers = recorded["headers"].toObject();
        for (auto header = headers.begin(); header != headers.end(); ++header)
            head.setRawHeader(header.key().toUtf8(), header->toString().toUtf8());
        QByteArray body = recorded["body"].toString().toUtf8();
        if (body.contains("{code}"))
            body.replace("{code}", given("code"));
        return {std::move(head), std::move(body)};
    }

    // An answer that is not JSON, or has no process, gives an empty object, and no exception.
    static QJsonObject processOf(const QByteArray& answer)
    {
        return QJsonDocument::fromJson(answer)["process"].toObject();
    }

    // Blocks until the answer is in, which is why the lambdas may hold the locals by reference.
    // The reply is made and read on the thread of `m_network`; only its bytes go on to the loop's
    // thread.
    QJsonObject send(const QJsonObject& recorded, const QString& processId)
    {
        if (m_threads == Threads::contract)
            return sendAsContracted(recorded, processId);

        const Request request = build(recorded, processId);
        QEventLoop loop;
        QByteArray answer;
        const auto post = [&] {
            QNetworkReply* reply = m_network->post(request.head, request.body);
            // With `m_network` as the context, the lambda runs on the manager's thread, where the
            // reply may be read.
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
        return processOf(answer);
    }

    // Takes each request from the main thread to the pool, to the network thread, back to the pool
    // and to the main thread. `deliver` and `post` are locals used from those other threads; they
    // last because this function stays in `loop.exec` until the final hop.
    QJsonObject sendAsContracted(const QJsonObject& recorded, const QString& processId)
    {
        QEventLoop loop;
        QJsonObject process;
        const auto deliver = [&](QJsonObject read) {
            QMetaObject::invokeMethod(&loop, [&, read = std::move(read)] {
                process = read;
                loop.quit();
            });
        };
        const auto post = [&](const Request& request) {
            QNetworkReply* reply = m_network->post(request.head, request.body);
            QObject::connect(reply, &QNetworkReply::finished, m_network, [&, reply] {
                reply->deleteLater();
                // The capture reads the reply while still on the network thread; the pool thread
                // gets the bytes and only parses them.
                m_pool.start([&deliver, read = reply->readAll()] { deliver(processOf(read)); });
            });
        };
        m_pool.start([&] {
            // The capture calls `build` here, on the pool thread, before the lambda is queued, so
            // that the network thread has nothing to do but post.
            QMetaObject::invokeMethod(m_network, [&post, request = build(recorded, processId)] { post(request); });
        });
        loop.exec();
        return process;
    }

    const Threads m_threads;
    QThread m_thread;
    QNetworkAccessManager* const m_network = new QNetworkAccessManager;
    QThreadPool m_pool;
    const QString m_server = "https://" + given("host");
    // Parsed once, when the client is built, so the parsing is in no measured sign-in.
    const QJsonArray m_requests = QJsonDocument::fromJson(given("requests")).array();
};

// In milliseconds, on the calling thread's clock time, waiting included.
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
    // The id from this first answer ties the three later calls to the same process, so each must
    // be awaited before the next.
    const QString id = awaited(login->startLogin({LoginType::Identifier{Origin::wallet}})).process.id;
    awaited(login->submitIdentifier(id, plainPhone));
    awaited(login->confirmPhone(id, given("code")));
    require(Process(awaited(login->submitPassword(id, password))).accessToken().has_value(),
            "the mediator got no token");
    return {{"process", id}};
}

QJsonObject raceMediatorAndBareQt(const Config& config)
{
    // Built before the rounds, so starting threads is not part of the times.
    BareClient onMainThread(BareClient::Threads::mainOnly);
    BareClient onThreadOfItsOwn(BareClient::Threads::networkThread);
    BareClient asContracted(BareClient::Threads::contract);
    std::vector<double> library;
    std::vector<double> tasks;
    std::vector<double> wakeUps;
    std::vector<double> bare;
    std::vector<double> floor;
    std::vector<double> contract;
    for (int round = 0; round < 301; ++round) {
        // The counters are read right around the library's run, and the difference is kept: 40
        // tasks before and 52 after count as 12.
        const DispatchQueue::PoolCounts before = DispatchQueue::poolCounts();
        library.push_back(durationOf([&] { signInThroughMediator(config); }));
        const DispatchQueue::PoolCounts after = DispatchQueue::poolCounts();
        tasks.push_back(static_cast<double>(after.tasks - before.tasks));
        wakeUps.push_back(static_cast<double>(after.wakeUps - before.wakeUps));
        bare.push_back(durationOf([&] { onMainThread.signIn(); }));
        floor.push_back(durationOf([&] { onThreadOfItsOwn.signIn(); }));
        contract.push_back(durationOf([&] { asContracted.signIn(); }));
    }
    return {{"library", median(library)}, {"poolTasks", median(tasks)}, {"wakeUps", median(wakeUps)},
            {"bare", median(bare)},       {"floor", median(floor)},     {"contract", median(contract)}};
}

QJsonObject callWhileDecoding(const Config& config)
{
    const auto login = LoginMediatorFactory::makeMediator(config, ServerTimeProviderFactory::makeProvider(config), {});
    const auto call = [&] {
        return durationOf([&] { awaited(login->startLogin({LoginType::Identifier{Origin::wallet}})); });
    };
    // A few milliseconds apart, so that the sandbox's processes grow alike whatever the pictures take.
    const auto pause = [] { QTest::qWait(5); };
    call(); // Measures the service's time, and opens the connection.
    std::vector<double> quiet(50);
    std::ranges::generate(quiet, [&] {
        pause();
        return call();
    });

    // A missing argument or one that is no number gives 0; then no call is timed and the check
    // below throws.
    const int count = Probe::arguments().value(2).toInt();
    const auto service = ImageDownloadServiceFactory::makeService(config);
    // Atomic, because the continuations are not brought to the main thread here, while the loop
    // below reads the count there.
    auto pending = std::make_shared<std::atomic<int>>(count);
    auto shown = std::make_shared<std::atomic<int>>(0);
    const double start = now();
    for (int i = 0; i < count; ++i) {
        const QUrl address("https://" + given("host") + "/images/" + QString::number(i) + "-busy.png");
        service->fetchImage(address, PictureBox::ofAvatar(kit::AvatarView::Size::small))
            .always([pending, shown](const Result<QImage>& image) {
                *shown += image.isRight();
                // Counted down last, so once `pending` is 0 every increment of `shown` has been
                // made.
                --*pending;
            });
    }
    // Every call that starts before the last picture is done counts, the one that it holds up most of all.
    std::vector<double> busy;
    for (pause(); *pending > 0; pause())
        busy.push_back(call());
    // Also guards `std::ranges::max` below, which must not be given an empty range.
    require(!busy.empty(), "the pictures had been decoded before the first call was answered");
    return {{"quiet", median(quiet)},
            {"longest", std::ranges::max(busy)},
            {"seconds", (now() - start) / 1000},
            {"shown", shown->load()}};
}

} // namespace quorvex::bench
