// The library's own work on the way of each request, without the network: reading an answer, signing a client token,
// handing work to a pool thread that has slept a short or a long while, and unpacking a body that unpacks to much.

#include "Api/ApiMethods/LoginMethods.h"
#include "Common.h"
#include "Platform/Rest/BodyReader.h"
#include "Scenarios.h"
#include "Services/Authorization/AuthorizationService.h"
#include "Support/Packed.h"

#include <future>
#include <thread>

namespace quorvex::bench {
namespace {

/// Microseconds that one call of `work` takes, as the median of rounds of many calls.
template <class Work>
double microsecondsOf(Work work)
{
    constexpr int calls = 200;
    std::vector<double> rounds;
    for (int round = 0; round < 51; ++round) {
        const double start = now();
        for (int call = 0; call < calls; ++call)
            work();
        rounds.push_back((now() - start) * 1000 / calls);
    }
    return median(rounds);
}

QByteArray processAnswer(const QByteArray& stepKeys)
{
    return R"({"process":{"id":"6f1c1b8e-2a44-4d8e-9c1e-3f0b7d2a9e51","expireAt":"2024-05-17T14:33:09.250+03:00",)"
           R"("addToBackStack":false,)"
           + stepKeys + "}}";
}

/// The answers of a sign-in by phone, code and password, in the shapes that the service gives them.
const std::vector<QByteArray>& signInAnswers()
{
    static const std::vector<QByteArray> answers{
        processAnswer(R"("step":"EnterIdentifier")"),
        processAnswer(R"("step":"ConfirmPhone","phone":"+7 900 123-45-67",)"
                      R"("validUntil":"2024-05-17T14:08:09.250+03:00","nextResendFrom":"2024-05-17T14:04:09Z",)"
                      R"("secretLength":6,"attemptsLeft":3)"),
        processAnswer(R"("step":"EnterPassword")"),
        processAnswer(R"("step":"LoginSuccess","accessToken":"AQAAAAAYc2ZnAAWZtWvPo0VkV0hOtgeNvk3Jc1E")"),
    };
    return answers;
}

/// Microseconds from handing work to the pool to its start, as medians, and the milliseconds that the pool had slept
/// before, which `pause` sets: the threads of a sign-in sleep as long while its request is on the wire.
QJsonObject hopAfter(std::chrono::microseconds pause)
{
    std::vector<double> hops;
    std::vector<double> sleeps;
    double lastStart = now();
    for (int hop = 0; hop < 301; ++hop) {
        std::this_thread::sleep_for(pause);
        std::promise<double> started;
        const double handedOver = now();
        DispatchQueue::global().async([&started] { started.set_value(now()); });
        const double start = started.get_future().get();
        hops.push_back((start - handedOver) * 1000);
        sleeps.push_back(handedOver - lastStart);
        lastStart = start;
    }
    return {{"microseconds", median(hops)}, {"asleep", median(sleeps)}};
}

/// Milliseconds that a body of a few KB that unpacks to 8 MiB of zeros, a picture's limit, takes to unpack in all, and
/// in the longest of the calls into which the network thread's work falls, as medians.
QJsonObject unpackingOf(test::Packing packing)
{
    constexpr qint64 size = 8 << 20;
    const std::string body = test::packedZeros(packing, size);
    std::vector<double> wholes;
    std::vector<double> slices;
    for (int round = 0; round < 15; ++round) {
        rest::BodyReader reader(QByteArray::fromStdString(test::encodingName(packing)), {}, size);
        double slowest = 0;
        const double start = now();
        for (bool isFirst = true; isFirst || reader.isBehind(); isFirst = false) {
            const double callStart = now();
            const auto failure = reader.read(isFirst ? QByteArrayView(body.data(), qsizetype(body.size())) : "");
            require(!failure, "a body of zeros could not be unpacked");
            slowest = std::max(slowest, now() - callStart);
        }
        require(reader.finish().isRight(), "a body of zeros did not end");
        wholes.push_back(now() - start);
        slices.push_back(slowest);
    }
    return {{"packed", double(body.size())}, {"whole", median(wholes)}, {"slice", median(slices)}};
}

} // namespace

QJsonObject measureOwnWork(const Config& config)
{
    const double decoding =
        microsecondsOf([] {
            for (const QByteArray& answer : signInAnswers()) {
                const auto read = LoginConfirmPhone::processResponse(rest::HttpResponse{200, {}, answer});
                require(read.isRight(), "an answer of a sign-in could not be read");
            }
        })
        / static_cast<double>(signInAnswers().size());

    const ClientTokenSigner signer(config.clientId, false);
    const QByteArray key(32, 'k');
    qint64 iat = 1'715'943'789;
    const double signing = microsecondsOf([&] { require(!signer.sign(++iat, key).isEmpty(), "no token"); });
    return {{"decoding", decoding},
            {"signing", signing},
            {"shortSleep", hopAfter(std::chrono::microseconds(20))},
            {"longSleep", hopAfter(std::chrono::microseconds(500))},
            {"gzip", unpackingOf(test::Packing::gzip)},
            {"br", unpackingOf(test::Packing::brotli)},
            {"zstd", unpackingOf(test::Packing::zstd)}};
}

} // namespace quorvex::bench
